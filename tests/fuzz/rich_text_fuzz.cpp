// Labels' rich text: tags parsed, then shaped and laid out in a box as a label would be.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace {

constexpr float kBoxWidth = 320;
constexpr float kBoxHeight = 120;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  explore::ParseRichText(text, explore::CharStyle{});
  explore::TextStyle style;
  explore::LayoutText(text, style, kBoxWidth, kBoxHeight);
  style.richText = false;
  style.wrap = false;
  explore::LayoutText(text, style, kBoxWidth, 0);
  return 0;
}
