// Interface files stood in for by a registry of view makers by name: a view "from an interface file" is made by
// its maker, given the attributes the file sets, then woken with `awakeFromNib()`.
#pragma once

#include "platform/ui/InterfaceAttribute.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class View;

class Nib {
public:
  using Maker = std::function<std::shared_ptr<View>()>;
  using Attributes = std::vector<std::pair<std::string, InterfaceAttribute>>;

  /// Registers the interface file `name` (usually the name of the class it holds); a second registration under
  /// the same name replaces the first.
  static void registerNib(const std::string& name, Maker maker, Attributes attributes = {});
  template <class T>
  static void registerClass(const std::string& name, Attributes attributes = {}) {
    registerNib(name, [] { return std::make_shared<T>(); }, std::move(attributes));
  }
  static bool isRegistered(const std::string& name);
  static void unregisterNib(const std::string& name);

  /// The interface file `name`; it is looked up only when a view is made from it, as the platform does.
  explicit Nib(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  /// A new view: made, given the file's attributes in order (a key the view does not take is reported and
  /// skipped), then `awakeFromNib()`. Null, with a report on stderr and in `takeLayoutDiagnostics()`, when no
  /// file of that name is registered.
  std::shared_ptr<View> instantiate() const;

private:
  std::string name_;
};

} // namespace ui
