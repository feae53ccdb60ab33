#include "platform/ui/Nib.h"

#include "platform/ui/View.h"

#include <map>

namespace ui {

void reportLayoutProblem(const std::string& message);

namespace {

struct Entry {
  Nib::Maker maker;
  Nib::Attributes attributes;
};

std::map<std::string, Entry>& registry() {
  static std::map<std::string, Entry> entries;
  return entries;
}

void applyAttributes(View& view, const std::string& nibName, const Nib::Attributes& attributes) {
  for (const auto& [key, value] : attributes) {
    if (!view.setInterfaceAttribute(key, value)) {
      reportLayoutProblem("interface file '" + nibName + "': the view takes no attribute '" + key + "'");
    }
  }
}

} // namespace

void Nib::registerNib(const std::string& name, Maker maker, Attributes attributes) {
  registry()[name] = Entry{std::move(maker), std::move(attributes)};
}

bool Nib::isRegistered(const std::string& name) {
  return registry().contains(name);
}

void Nib::unregisterNib(const std::string& name) {
  registry().erase(name);
}

std::shared_ptr<View> Nib::instantiate() const {
  const auto it = registry().find(name_);
  if (it == registry().end()) {
    reportLayoutProblem("could not load the interface file named '" + name_ + "'");
    return nullptr;
  }
  auto view = it->second.maker();
  if (!view) {
    return nullptr;
  }
  applyAttributes(*view, name_, it->second.attributes);
  view->awakeFromNib();
  return view;
}

} // namespace ui
