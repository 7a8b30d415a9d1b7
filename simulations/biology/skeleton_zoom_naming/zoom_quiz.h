#pragma once
// The earlier copy of the skeletal system's naming quiz: the same bones and answers, without a victory panel, and
// the picture can be moved while a name is being typed.
#include "simulations/common/bone_naming.h"

namespace SkullZoomIn {

class manage : public explore::bone_naming::NamingQuiz {
 public:
  manage() {
    hasVictory = false;
    pansSkeleton = false;
  }
};

}  // namespace SkullZoomIn
