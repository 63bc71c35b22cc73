// One TOML table read field by field, for the sight log and the sight form:
// each problem is thrown as the reader's own error, Error(where, problem),
// with the place in the file ("sights.toml:12:6") and the key.
#pragma once

#include <toml++/toml.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "sightlog/TomlSafeText.h"

namespace sextaro::sightlog {

// "file:line:column", the place of a node in the file.
std::string TomlPlace(const std::string& fileName, const toml::source_region& source);

// A number as a message shows it: 250, 0.5, 1e+300, nan.
std::string NumberText(double v);

template <class Error>
class TomlTable {
 public:
  // `context` ("sight 2") follows the place in every message.
  TomlTable(const toml::table& table, std::string fileName, std::string context = {})
      : table_(table), file_(std::move(fileName)), context_(std::move(context)) {}

  [[noreturn]] void Fail(const toml::source_region& at, const std::string& problem) const {
    throw Error(TomlPlace(file_, at) + (context_.empty() ? "" : ": " + context_), problem);
  }
  // At the key's own place, or the table's when the key is absent.
  [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
    const toml::node* node = table_.get(key);
    Fail(node ? node->source() : table_.source(), key + ": " + problem);
  }

  // Every key must be one of these; `what` (" in [dr]") ends the message.
  void OnlyKeys(const std::set<std::string>& known, const std::string& what = "") const {
    for (const auto& [key, node] : table_)
      if (!known.count(std::string(key.str())))
        Fail(key.source(), "unknown key \"" + DecodedFromToml(key.str()) + "\"" + what);
  }

  bool Has(const std::string& key) const { return table_.contains(key); }

  const toml::node& Need(const std::string& key) const {
    const toml::node* node = table_.get(key);
    if (!node) Fail(table_.source(), "missing \"" + key + "\"");
    return *node;
  }

  std::string Text(const std::string& key) const {
    const toml::node& node = Need(key);
    if (!node.is_string()) Fail(key, "must be a text in quotes");
    return DecodedFromToml(*node.value<std::string>());
  }

  // A number within [low, high], or `fallback` when the key is absent.
  double Number(const std::string& key, double low, double high,
                std::optional<double> fallback = std::nullopt) const {
    if (!Has(key) && fallback) return *fallback;
    const toml::node& node = Need(key);
    if (!node.is_number()) Fail(key, "must be a number");
    const double value = *node.value<double>();
    if (!(value >= low && value <= high))
      Fail(key, NumberText(value) + " is out of range (" + NumberText(low) + " to " +
                    NumberText(high) + ")");
    return value;
  }

  const toml::table& Table() const { return table_; }
  const std::string& FileName() const { return file_; }

 private:
  const toml::table& table_;
  std::string file_;
  std::string context_;
};

}  // namespace sextaro::sightlog
