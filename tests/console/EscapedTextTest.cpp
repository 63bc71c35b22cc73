#include <gtest/gtest.h>

#include <string>

#include "console/EscapedText.h"

namespace sextaro {
namespace {

TEST(EscapedText, PrintableUtf8PassesUnchanged) {
  for (const std::string text :
       {"41\xC2\xB0"
        "17.5'N",
        "Rigil Kent.", "C:\\path", "\xE2\x82\xAC \xF0\x9F\x8C\x9F \xC2\xA0", ""}) {
    EXPECT_EQ(EscapedText(text), text);
  }
}

TEST(EscapedText, ControlsAndBadBytesAreShownEscaped) {
  struct Case {
    std::string Text;
    std::string Shown;
  };
  for (const Case& c : {
           Case{"Ve\x1B]0;TITLE\anus", "Ve\\e]0;TITLE\\anus"},
           Case{"a\tb\nc\rd\be\vf\fg", "a\\tb\\nc\\rd\\be\\vf\\fg"},
           Case{std::string("nul\0x", 5), "nul\\x00x"},
           Case{"\x01\x1F\x7F", "\\x01\\x1f\\x7f"},
           // C1 controls: U+009B is a CSI to some terminals.
           Case{"\xC2\x9B"
                "31m \xC2\x80",
                "\\u009b31m \\u0080"},
           Case{"\xFF\xFE", "\\xff\\xfe"},
           Case{"\x80", "\\x80"},                             // a lone continuation byte
           Case{"\xC3", "\\xc3"},                             // cut short at the end
           Case{"\xE2\x82x", "\\xe2\\x82x"},                  // cut short inside
           Case{"\xC0\xAF", "\\xc0\\xaf"},                    // an overlong '/'
           Case{"\xE0\x80\xAF", "\\xe0\\x80\\xaf"},           // overlong in three bytes
           Case{"\xED\xA0\x80", "\\xed\\xa0\\x80"},           // a surrogate
           Case{"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
           Case{"\xF5\x80", "\\xf5\\x80"},
       }) {
    EXPECT_EQ(EscapedText(c.Text), c.Shown) << c.Shown;
  }
}

}  // namespace
}  // namespace sextaro
