// Subjects: the type-erased functions over the shared subject core.
#include "platform/rx/detail/Core.h"

#include "platform/rx/detail/CoreSupport.h"
#include "platform/rx/detail/SubjectCore.h"

namespace rx::detail {

std::shared_ptr<SubjectCore> makeSubject(const TypeOps* ops, std::size_t bufferSize) {
  return std::make_shared<SubjectCore>(ops, bufferSize);
}
void subjectOnNext(SubjectCore& subject, const void* value) {
  subject.onNext(value);
}
void subjectOnError(SubjectCore& subject, std::exception_ptr error) {
  subject.terminate(std::move(error));
}
void subjectOnCompleted(SubjectCore& subject) {
  subject.terminate(nullptr);
}
bool subjectHasObservers(const SubjectCore& subject) {
  return subject.hasObservers();
}
std::exception_ptr subjectError(const SubjectCore& subject) {
  return subject.error();
}
Value subjectLatest(const SubjectCore& subject) {
  return subject.latest();
}

SourcePtr subjectSource(std::shared_ptr<SubjectCore> subject) {
  return source([subject = std::move(subject)](const SinkPtr& o) { return subject->subscribe(o); });
}

SinkPtr subjectSink(std::shared_ptr<SubjectCore> subject) {
  return sink([subject](const void* v) { subject->onNext(v); },
              [subject](std::exception_ptr e) { subject->terminate(std::move(e)); },
              [subject] { subject->terminate(nullptr); });
}

} // namespace rx::detail
