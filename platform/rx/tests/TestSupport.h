// Helpers shared by the stream tests: a recorder of events and a failure type.
#pragma once

#include "platform/rx/Rx.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace rxtest {

struct TestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline std::exception_ptr failure(const char* what = "boom") {
  return std::make_exception_ptr(TestError(what));
}

inline std::string messageOf(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return x.what();
  }
}

/// Records what a subscription receives: the elements, and how it ended ("" while running, "completed" or
/// "error: <message>").
template <class T>
struct Recorder {
  std::vector<T> values;
  std::string end;

  rx::Disposable subscribe(const rx::Observable<T>& source) {
    return source.subscribe([this](const T& v) { values.push_back(v); },
                            [this](std::exception_ptr e) { end = "error: " + messageOf(e); },
                            [this] { end = "completed"; });
  }
  rx::Disposable drive(const rx::Driver<T>& source) {
    return source.drive([this](const T& v) { values.push_back(v); }, [this] { end = "completed"; });
  }
};

} // namespace rxtest
