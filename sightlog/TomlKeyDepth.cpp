#include "sightlog/TomlKeyDepth.h"

namespace sextaro::sightlog {
namespace {

bool IsBareKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// Scans TOML text one token at a time, counting the parts of the dotted
// chain that the current token belongs to.
class KeyScanner {
 public:
  KeyScanner(std::string_view text, bool strictStrings) : text_(text), strict_(strictStrings) {}

  std::size_t LineOfChainLongerThan(std::size_t most) {
    Scan(most);
    return deepLine_;
  }

  std::size_t LineOfNonAsciiOutsideStrings() {
    Scan(0);
    return nonAsciiLine_;
  }

 private:
  // One pass over the text; `most` 0 counts no key depth.
  void Scan(std::size_t most) {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if ((c == '"' || c == '\'') && StringMayStart()) {
        SkipString(c);
        Part();
      } else if (IsBareKeyChar(c)) {
        while (at_ < text_.size() && IsBareKeyChar(text_[at_])) ++at_;
        Part();
      } else if (c == '.') {
        dotted_ = parts_ > 0;
        ++at_;
      } else if (c == ' ' || c == '\t') {
        ++at_;
      } else if (c == '#') {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else {
        if (static_cast<unsigned char>(c) >= 0x80 && nonAsciiLine_ == 0) nonAsciiLine_ = line_;
        Break(c);
      }
      if (c != ' ' && c != '\t') last_ = c;
      if (most > 0 && parts_ > most && deepLine_ == 0) deepLine_ = line_;
    }
  }

  // Counting keys, every quote opens a string. Strictly, a quote opens one
  // only where a sight log can have one: a value after "=", an element after
  // "[" or ",", a key at the start of a line or after "{". Elsewhere (inside
  // a malformed value such as 2."...") toml++ may not take it as a string,
  // so what follows is not skipped.
  bool StringMayStart() const {
    return !strict_ || last_ == '\n' || last_ == '=' || last_ == '[' || last_ == ',' ||
           last_ == '{';
  }

  void Part() {
    parts_ = dotted_ ? parts_ + 1 : 1;
    dotted_ = false;
  }

  void Break(char c) {
    if (c == '\n') ++line_;
    parts_ = 0;
    dotted_ = false;
    ++at_;
  }

  // A basic string ("...", with escapes), a literal one ('...'), or either in
  // its multi-line form (three quotes), up to its end or the end of the text.
  void SkipString(char quote) {
    const std::string_view three(quote == '"' ? "\"\"\"" : "'''");
    const bool multiLine = text_.substr(at_).starts_with(three);
    at_ += multiLine ? 3 : 1;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\\' && quote == '"') {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++line_;
        at_ += 2;
        continue;
      }
      if (multiLine && text_.substr(at_).starts_with(three)) {
        at_ += 3;
        return;
      }
      if (!multiLine && (c == quote || c == '\n')) {
        if (c == quote) ++at_;
        return;
      }
      if (c == '\n') ++line_;
      ++at_;
    }
  }

  std::string_view text_;
  bool strict_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::size_t parts_ = 0;
  bool dotted_ = false;
  char last_ = '\n';  // the last character outside strings and blanks
  std::size_t deepLine_ = 0;
  std::size_t nonAsciiLine_ = 0;
};

}  // namespace

std::size_t LineOfKeyDeeperThan(std::string_view text, std::size_t most) {
  return KeyScanner(text, false).LineOfChainLongerThan(most);
}

std::size_t LineOfNonAsciiOutsideStrings(std::string_view text) {
  return KeyScanner(text, true).LineOfNonAsciiOutsideStrings();
}

}  // namespace sextaro::sightlog
