// Loops every screen would otherwise write again: union of option sets, safe index access, the first match,
// fixed-size chunks, de-duplication and stable sorting by a member.
#pragma once

#include "Dazizo/Collections/ComparisonResult.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace dazizo::collection {

/// The union of option sets (any type with `|` whose default value is the empty set).
template <class OptionSet>
OptionSet arrayUnion(const std::vector<OptionSet>& sets) {
  OptionSet result{};
  for (const OptionSet& set : sets) {
    result = result | set;
  }
  return result;
}

/// The element at `index`, or none outside 0..<count.
template <class T>
std::optional<T> elementAt(const std::vector<T>& elements, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= elements.size()) {
    return std::nullopt;
  }
  return elements[static_cast<std::size_t>(index)];
}

/// The first element for which `predicate` holds; later elements are not looked at.
template <class T, class Predicate>
std::optional<T> elementWhere(const std::vector<T>& elements, Predicate&& predicate) {
  const auto it = std::find_if(elements.begin(), elements.end(), std::forward<Predicate>(predicate));
  if (it == elements.end()) {
    return std::nullopt;
  }
  return *it;
}

/// Consecutive pieces of `size` elements, the last holding the rest; no piece for a size of 0 or less.
template <class T>
std::vector<std::vector<T>> chunked(const std::vector<T>& elements, long long size) {
  std::vector<std::vector<T>> chunks;
  if (size <= 0) {
    return chunks;
  }
  const auto step = static_cast<std::size_t>(size);
  for (std::size_t start = 0; start < elements.size(); start += step) {
    const std::size_t end = std::min(elements.size() - start, step) + start;
    chunks.emplace_back(elements.begin() + static_cast<std::ptrdiff_t>(start),
                        elements.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return chunks;
}

/// Each element the first time it is seen, in order.
template <class T>
std::vector<T> unique(const std::vector<T>& elements) {
  std::unordered_set<T> seen;
  std::vector<T> result;
  for (const T& element : elements) {
    if (seen.insert(element).second) {
      result.push_back(element);
    }
  }
  return result;
}

/// Stable sort by the value `key` gives: smallest first for ascending, largest first for descending, unchanged
/// for same.
template <class T, class Key>
std::vector<T> sortedBasedOn(const std::vector<T>& elements, ComparisonResult order, Key&& key) {
  std::vector<T> result = elements;
  if (order == ComparisonResult::orderedSame) {
    return result;
  }
  const bool ascending = order == ComparisonResult::orderedAscending;
  std::stable_sort(result.begin(), result.end(), [&](const T& a, const T& b) {
    return ascending ? std::invoke(key, a) < std::invoke(key, b) : std::invoke(key, b) < std::invoke(key, a);
  });
  return result;
}

} // namespace dazizo::collection
