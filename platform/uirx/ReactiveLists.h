// Table and collection items bound from a stream, with a cell factory, and the selection streams.
#pragma once

#include "platform/uirx/ScrollProxy.h"

#include <functional>

namespace rxui {

namespace detail {
/// Keeps `object` alive as long as `view` (data sources are held weakly by their views).
void retain(const std::shared_ptr<ui::View>& view, const std::string& key, std::shared_ptr<void> object);
std::shared_ptr<void> retained(const ui::View* view, const std::string& key);

template <class T>
class TableItems : public ui::TableViewDataSource {
public:
  using Factory = std::function<std::shared_ptr<ui::TableViewCell>(ui::TableView&, int, const T&)>;
  explicit TableItems(Factory f) : factory(std::move(f)) {}
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(items.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& t, const ui::IndexPath& p) override {
    return factory(t, p.row, items.at(static_cast<std::size_t>(p.row)));
  }
  std::vector<T> items;
  Factory factory;
};

template <class T>
class CollectionItems : public ui::CollectionViewDataSource {
public:
  using Factory = std::function<std::shared_ptr<ui::CollectionViewCell>(ui::CollectionView&, int, const T&)>;
  explicit CollectionItems(Factory f) : factory(std::move(f)) {}
  int numberOfItems(ui::CollectionView&, int) override { return static_cast<int>(items.size()); }
  std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& c, const ui::IndexPath& p) override {
    return factory(c, p.item(), items.at(static_cast<std::size_t>(p.item())));
  }
  std::vector<T> items;
  Factory factory;
};

inline const std::string kItemsKey = "items";
} // namespace detail

/// Binds a list to the table's single section; each element becomes a row made by `factory(table, row, element)`.
template <class T>
rx::Binder<std::vector<T>> items(const std::shared_ptr<ui::TableView>& table,
                                 typename detail::TableItems<T>::Factory factory) {
  auto source = std::make_shared<detail::TableItems<T>>(std::move(factory));
  detail::retain(table, detail::kItemsKey, source);
  table->dataSource = source;
  return rx::Binder<std::vector<T>>(table, [source](ui::TableView& t, const std::vector<T>& v) {
    source->items = v;
    t.reloadData();
    t.layoutIfNeeded();
  });
}

/// Rows dequeued by reuse identifier as `Cell` and configured with `configure(row, element, cell)`.
template <class T, class Cell>
rx::Binder<std::vector<T>> items(const std::shared_ptr<ui::TableView>& table, const std::string& cellIdentifier,
                                 std::function<void(int, const T&, Cell&)> configure) {
  return items<T>(table, [cellIdentifier, configure](ui::TableView& t, int row, const T& element) {
    auto cell = std::dynamic_pointer_cast<Cell>(t.dequeueReusableCell(cellIdentifier, ui::IndexPath{row, 0}));
    if (!cell) {
      return std::make_shared<ui::TableViewCell>();
    }
    configure(row, element, *cell);
    return std::static_pointer_cast<ui::TableViewCell>(cell);
  });
}

template <class T>
rx::Binder<std::vector<T>> items(const std::shared_ptr<ui::CollectionView>& collection,
                                 typename detail::CollectionItems<T>::Factory factory) {
  auto source = std::make_shared<detail::CollectionItems<T>>(std::move(factory));
  detail::retain(collection, detail::kItemsKey, source);
  collection->dataSource = source;
  return rx::Binder<std::vector<T>>(collection, [source](ui::CollectionView& c, const std::vector<T>& v) {
    source->items = v;
    c.reloadData();
    c.layoutIfNeeded();
  });
}

template <class T, class Cell>
rx::Binder<std::vector<T>> items(const std::shared_ptr<ui::CollectionView>& collection,
                                 const std::string& cellIdentifier,
                                 std::function<void(int, const T&, Cell&)> configure) {
  return items<T>(collection, [cellIdentifier, configure](ui::CollectionView& c, int item, const T& element) {
    auto cell = std::dynamic_pointer_cast<Cell>(c.dequeueReusableCell(cellIdentifier, ui::IndexPath{item, 0}));
    if (!cell) {
      return std::make_shared<ui::CollectionViewCell>();
    }
    configure(item, element, *cell);
    return std::static_pointer_cast<ui::CollectionViewCell>(cell);
  });
}

/// Selections by the user (not from code), as index paths.
rx::ControlEvent<ui::IndexPath> itemSelected(const std::shared_ptr<ui::ScrollView>& tableOrCollection);
rx::ControlEvent<ui::IndexPath> itemDeselected(const std::shared_ptr<ui::ScrollView>& tableOrCollection);

/// The bound element of each selected row or item (its items must have been bound with `items<T>`).
template <class T>
rx::ControlEvent<T> modelSelected(const std::shared_ptr<ui::ScrollView>& view) {
  const ui::View* key = view.get();
  std::weak_ptr<ui::ScrollView> weak = view;
  auto selected = itemSelected(view);
  return rx::ControlEvent<T>(rx::Observable<T>::create([weak, key, selected](const rx::Observer<T>& o) {
    return selected.subscribe([weak, key, o](const ui::IndexPath& p) {
      if (weak.expired()) {
        return;
      }
      const auto held = detail::retained(key, detail::kItemsKey);
      if (!held) {
        return;
      }
      const std::vector<T>* list = nullptr;
      if (dynamic_cast<ui::TableView*>(weak.lock().get())) {
        list = &std::static_pointer_cast<detail::TableItems<T>>(held)->items;
      } else {
        list = &std::static_pointer_cast<detail::CollectionItems<T>>(held)->items;
      }
      if (p.row >= 0 && static_cast<std::size_t>(p.row) < list->size()) {
        o.onNext((*list)[static_cast<std::size_t>(p.row)]);
      }
    });
  }));
}

} // namespace rxui
