// Identity diffing of sectioned lists: the steps of batch updates that turn one list into another.
#pragma once

#include "platform/datasources/Changeset.h"
#include "platform/datasources/SectionModel.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace datasources {

/// Two sections, or two items, of one list share an identity, so no diff can be computed.
class DiffError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

namespace detail {
/// For a sequence of earlier positions in their new order: true for the positions of one longest increasing run
/// (these can stay where they are), false for the ones that must move.
std::vector<bool> stayingInOrder(const std::vector<int>& earlierPositions);
} // namespace detail

/// The batch updates that turn `initial` into `final`, in order (empty steps are left out):
/// 1. deleted sections and items, and items whose content changed (updated where they were);
/// 2. inserted sections (holding only items that are new to the list) and moved sections;
/// 3. inserted items and moved items, also between sections.
/// Items are matched by identity across the whole list, sections by their own identity. An item whose section is
/// deleted is inserted again where it appears. Throws `DiffError` when either list repeats a section identity or an
/// item identity.
template <AnimatableSectionModelType S>
std::vector<Changeset<S>> differencesForSectionedView(const std::vector<S>& initial, const std::vector<S>& final);

// ---------------------------------------------------------------------------------------------------------------

namespace detail {

template <AnimatableSectionModelType S>
struct ListIndex {
  using Item = typename S::Item;
  std::unordered_map<IdentityOf<S>, int> sections;
  std::unordered_map<IdentityOf<Item>, ItemPath> items;

  ListIndex(const std::vector<S>& list, const char* which) {
    for (std::size_t s = 0; s < list.size(); ++s) {
      if (!sections.emplace(list[s].identity(), static_cast<int>(s)).second) {
        throw DiffError(std::string("duplicate section identity ") + describeIdentity(list[s].identity()) +
                        " in the " + which + " sections");
      }
      for (std::size_t i = 0; i < list[s].items.size(); ++i) {
        const auto& item = list[s].items[i];
        if (!items.emplace(item.identity(), ItemPath{static_cast<int>(s), static_cast<int>(i)}).second) {
          throw DiffError(std::string("duplicate item identity ") + describeIdentity(item.identity()) + " in the " +
                          which + " sections");
        }
      }
    }
  }
  const ItemPath* find(const IdentityOf<Item>& id) const {
    const auto it = items.find(id);
    return it == items.end() ? nullptr : &it->second;
  }
};

template <class S>
const typename S::Item& itemAt(const std::vector<S>& list, const ItemPath& p) {
  return list[static_cast<std::size_t>(p.sectionIndex)].items[static_cast<std::size_t>(p.itemIndex)];
}

/// Step 1: what goes away, and content changes in place.
template <AnimatableSectionModelType S>
Changeset<S> removalsAndUpdates(const std::vector<S>& initial, const std::vector<S>& final,
                                const ListIndex<S>& finalIndex) {
  Changeset<S> step;
  step.originalSections = initial;
  for (std::size_t s = 0; s < initial.size(); ++s) {
    const auto kept = finalIndex.sections.find(initial[s].identity());
    if (kept == finalIndex.sections.end()) {
      step.deletedSections.push_back(static_cast<int>(s));
      continue;
    }
    std::vector<typename S::Item> items;
    for (std::size_t i = 0; i < initial[s].items.size(); ++i) {
      const auto& item = initial[s].items[i];
      const ItemPath old{static_cast<int>(s), static_cast<int>(i)};
      const ItemPath* target = finalIndex.find(item.identity());
      if (!target) {
        step.deletedItems.push_back(old);
        continue;
      }
      const auto& now = itemAt(final, *target);
      if (!(now == item)) {
        step.updatedItems.push_back(old);
      }
      items.push_back(now);
    }
    step.finalSections.emplace_back(final[static_cast<std::size_t>(kept->second)], std::move(items));
  }
  return step;
}

/// Step 2: sections into their final order; new sections bring only the items that are new to the list.
template <AnimatableSectionModelType S>
Changeset<S> sectionArrangement(const std::vector<S>& afterRemovals, const std::vector<S>& final,
                                const ListIndex<S>& initialIndex) {
  Changeset<S> step;
  step.originalSections = afterRemovals;
  std::unordered_map<IdentityOf<S>, int> current;
  for (std::size_t s = 0; s < afterRemovals.size(); ++s) {
    current.emplace(afterRemovals[s].identity(), static_cast<int>(s));
  }
  std::vector<int> earlier;
  std::vector<int> finalIndexOfEarlier;
  for (std::size_t s = 0; s < final.size(); ++s) {
    const auto it = current.find(final[s].identity());
    if (it == current.end()) {
      std::vector<typename S::Item> fresh;
      for (const auto& item : final[s].items) {
        if (!initialIndex.find(item.identity())) {
          fresh.push_back(item);
        }
      }
      step.insertedSections.push_back(static_cast<int>(s));
      step.finalSections.emplace_back(final[s], std::move(fresh));
    } else {
      earlier.push_back(it->second);
      finalIndexOfEarlier.push_back(static_cast<int>(s));
      step.finalSections.push_back(afterRemovals[static_cast<std::size_t>(it->second)]);
    }
  }
  const auto stays = stayingInOrder(earlier);
  for (std::size_t k = 0; k < earlier.size(); ++k) {
    if (!stays[k]) {
      step.movedSections.emplace_back(earlier[k], finalIndexOfEarlier[k]);
    }
  }
  return step;
}

/// Step 3: items into their final places, moving within and between sections, and new items inserted.
template <AnimatableSectionModelType S>
Changeset<S> itemArrangement(const std::vector<S>& arranged, const std::vector<S>& final) {
  Changeset<S> step;
  step.originalSections = arranged;
  step.finalSections = final;
  std::unordered_map<IdentityOf<typename S::Item>, ItemPath> current;
  for (std::size_t s = 0; s < arranged.size(); ++s) {
    for (std::size_t i = 0; i < arranged[s].items.size(); ++i) {
      current.emplace(arranged[s].items[i].identity(), ItemPath{static_cast<int>(s), static_cast<int>(i)});
    }
  }
  for (std::size_t s = 0; s < final.size(); ++s) {
    std::vector<int> earlier;
    std::vector<ItemPath> earlierPaths, finalPaths;
    for (std::size_t i = 0; i < final[s].items.size(); ++i) {
      const ItemPath to{static_cast<int>(s), static_cast<int>(i)};
      const auto it = current.find(final[s].items[i].identity());
      if (it == current.end()) {
        step.insertedItems.push_back(to);
      } else if (it->second.sectionIndex != static_cast<int>(s)) {
        step.movedItems.emplace_back(it->second, to);
      } else {
        earlier.push_back(it->second.itemIndex);
        earlierPaths.push_back(it->second);
        finalPaths.push_back(to);
      }
    }
    const auto stays = stayingInOrder(earlier);
    for (std::size_t k = 0; k < earlier.size(); ++k) {
      if (!stays[k]) {
        step.movedItems.emplace_back(earlierPaths[k], finalPaths[k]);
      }
    }
  }
  return step;
}

} // namespace detail

template <AnimatableSectionModelType S>
std::vector<Changeset<S>> differencesForSectionedView(const std::vector<S>& initial, const std::vector<S>& final) {
  const detail::ListIndex<S> initialIndex(initial, "initial");
  const detail::ListIndex<S> finalIndex(final, "final");

  std::vector<Changeset<S>> steps;
  auto first = detail::removalsAndUpdates(initial, final, finalIndex);
  auto second = detail::sectionArrangement(first.finalSections, final, initialIndex);
  auto third = detail::itemArrangement(second.finalSections, final);
  for (auto* step : {&first, &second, &third}) {
    if (!step->empty()) {
      steps.push_back(std::move(*step));
    }
  }
  return steps;
}

} // namespace datasources
