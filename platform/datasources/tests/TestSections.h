// Small sections of identifiable rows for the tests, written as text: "A: a b=2 | B: c" is section A with rows a
// and b (b's content 2) and section B with row c.
#pragma once

#include "platform/datasources/SectionModel.h"

#include <sstream>
#include <string>
#include <vector>

namespace datasources::testing {

struct Row {
  std::string id;
  int value = 0;
  std::string identity() const { return id; }
  friend bool operator==(const Row&, const Row&) = default;
};

struct Group {
  using Item = Row;
  std::string name;
  std::vector<Row> items;

  Group(std::string name, std::vector<Row> items) : name(std::move(name)), items(std::move(items)) {}
  Group(const Group& original, std::vector<Row> items) : name(original.name), items(std::move(items)) {}
  std::string identity() const { return name; }
  friend bool operator==(const Group&, const Group&) = default;
};

inline std::vector<Group> parse(const std::string& text) {
  std::vector<Group> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    if (word == "|") {
      continue;
    }
    if (word.back() == ':') {
      out.emplace_back(word.substr(0, word.size() - 1), std::vector<Row>{});
      continue;
    }
    const auto eq = word.find('=');
    out.back().items.push_back(
        eq == std::string::npos ? Row{word, 0} : Row{word.substr(0, eq), std::stoi(word.substr(eq + 1))});
  }
  return out;
}

inline std::string show(const std::vector<Group>& groups) {
  std::string out;
  for (const auto& g : groups) {
    out += (out.empty() ? "" : " | ") + g.name + ":";
    for (const auto& r : g.items) {
      out += " " + r.id + (r.value ? "=" + std::to_string(r.value) : "");
    }
  }
  return out;
}

} // namespace datasources::testing
