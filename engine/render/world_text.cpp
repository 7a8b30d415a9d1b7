#include "engine/render/world_text.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"  // the names of font styles and alignments

namespace explore {

COMPONENT(WorldText,
          FIELDS(text, fontSize, color, style, alignment, wrap, richText, size, pivot, sortingOrder, faceCamera));

}  // namespace explore
