// What a sectioned data source asks of its sections and items.
#pragma once

#include <concepts>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace datasources {

/// An item the diff can follow: `identity()` says which thing it is (stays the same when its content changes),
/// `==` says whether its content is the same.
template <class T>
concept IdentifiableType = std::equality_comparable<T> && requires(const T& t) {
  { t.identity() };
  { std::hash<std::decay_t<decltype(t.identity())>>{}(t.identity()) } -> std::convertible_to<std::size_t>;
  { t.identity() == t.identity() } -> std::convertible_to<bool>;
};

/// A section of rows: its `items`, and a constructor that copies the rest of a section with other items.
template <class S>
concept SectionModelType = requires(const S& s, std::vector<typename S::Item> items) {
  typename S::Item;
  { s.items } -> std::convertible_to<std::vector<typename S::Item>>;
  S(s, std::move(items));
};

/// A section the diff can follow: a section model with an identity whose items are identifiable.
template <class S>
concept AnimatableSectionModelType = SectionModelType<S> && IdentifiableType<typename S::Item> && requires(const S& s) {
  { s.identity() };
  { std::hash<std::decay_t<decltype(s.identity())>>{}(s.identity()) } -> std::convertible_to<std::size_t>;
  { s.identity() == s.identity() } -> std::convertible_to<bool>;
};

template <class T>
using IdentityOf = std::decay_t<decltype(std::declval<const T&>().identity())>;

/// An identity as text for messages: streamed when it can be, otherwise a generic word.
template <class Identity>
std::string describeIdentity(const Identity& identity) {
  if constexpr (requires(std::ostream& os) { os << identity; }) {
    std::ostringstream os;
    os << '"' << identity << '"';
    return os.str();
  } else {
    return "(an identity that cannot be printed)";
  }
}

} // namespace datasources
