/*
 * Chooses one line of text about the image and keeps its label, pill and anchor point in step with
 * it. Each late frame recomputes the image from the object and lens positions, tests the foot and
 * tip held by LensSimulation against the visible stage, and passes the end that is out of view to
 * ImageNote. An empty text hides the note; otherwise the ray lines decide whether it stands low or
 * high.
 */
#include "simulations/physics/convex_lens_ray_diagram/image_note.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"
#include "simulations/physics/convex_lens_ray_diagram/lens_simulation.h"
#include "simulations/physics/convex_lens_ray_diagram/stage_plane.h"
#include "simulations/physics/convex_lens_ray_diagram/ui_handler.h"

namespace OpticGeometry {

COMPONENT(ImageNoteView, FIELDS(point, note, backing, picture, aboveFoot, rays), REQUIRED(point, note));

// The order of the tests matters: a hidden virtual image is reported even when its place is in
// view, and distance wins over direction. With f = 5 and u = 5.5, v is 55, past the limit of 50,
// so the text speaks of almost parallel rays.
std::string ImageNote(const LensImage& image, explore::Vec2 at, float f, const View& view, bool virtualShown) {
  if (image.kind == ImageKind::kAtFocus) return "No image: the rays leave the lens parallel";
  if (image.kind == ImageKind::kVirtual && !virtualShown) return "Virtual image hidden: switch it on to see it";
  if (image.kind == ImageKind::kNone || view.Contains(at)) return "";
  if (std::fabs(image.v) >= kVeryFarFocalLengths * f) return "Almost parallel rays: the image is very far off";
  if (at.x > view.right) return "The image forms beyond the stage, to the right";
  if (at.x < view.left) return "The image lies beyond the stage, to the left";
  return at.y > view.top ? "The image lies beyond the stage, above" : "The image forms beyond the stage, below";
}

void ImageNoteView::OnLateFrame() {
  LensSimulation* lens = LensSimulation::Instance();
  explore::Camera* camera = explore::Camera::Main();
  if (!lens || !camera || !lens->objectTransform || !lens->lensTransform) return;
  explore::Vec3 object = lens->objectTransform->Position(), centre = lens->lensTransform->Position();
  LensImage image = ImageOf(std::fabs(object.x - centre.x), object.y - centre.y, lens->focalLength, centre.XY());
  View view = VisibleStage(*camera, 0);
  UIHandler* ui = UIHandler::Instance();
  // The image is drawn only while it lies wholly on the stage; otherwise the note says which way its tip, where the
  // rays meet, lies, or its foot when the tip is in view.
  explore::Vec2 foot = lens->imageTransform->Position().XY(), end = lens->realImagePivot->Position().XY();
  // At focus or with no image there is no place to test, so the picture is left on; ImageNote then
  // returns before it reads the point.
  bool whole = image.kind != ImageKind::kReal && image.kind != ImageKind::kVirtual
                   ? true
                   : view.Contains(foot) && view.Contains(end);
  if (picture && picture->ActiveSelf() != whole) picture->SetActive(whole);
  // Whenever the image is not whole, this picks an end outside the view, so ImageNote cannot take
  // it for visible.
  explore::Vec2 told = whole ? foot : view.Contains(end) ? foot : end;
  std::string text = ImageNote(image, told, lens->focalLength, view, !ui || ui->virtualImage);
  if (note->Text() != text) note->SetText(text);
  bool shown = !text.empty();
  if (note->Owner().ActiveSelf() != shown) note->Owner().SetActive(shown);
  if (backing && backing->ActiveSelf() != shown) backing->SetActive(shown);
  float middle = (view.left + view.right) / 2, low = view.bottom + aboveFoot, high = view.top - aboveFoot;
  float y = low;
  if (shown && backing) {
    auto* pill = backing->Get<explore::RectLayout>();
    explore::Rect pixels = camera->ViewportPixels();
    // Converts the pill's pixels to world units: a stage 10 units high on 1000 pixels gives 0.01,
    // so a pill 60 pixels high at scale 1 has halfH 0.3.
    float unitsPerPx = pixels.height > 0 ? (view.top - view.bottom) / pixels.height : 0;
    float halfW = pill ? pill->sizeDelta.x * pill->Scale() * unitsPerPx / 2 : 0,
          halfH = pill ? pill->sizeDelta.y * pill->Scale() * unitsPerPx / 2 : 0;
    auto crossed = [&](float at) {
      View box{middle - halfW, at - halfH, middle + halfW, at + halfH};
      for (const auto& drawing : rays) {
        if (!drawing || !drawing->Active()) continue;
        for (size_t i = 0; i < drawing->ChildCount(); ++i) {
          auto* line = drawing->Child(i).Get<explore::LineRenderer>();
          if (line && line->Owner().Active() && Crosses(line->points, box)) return true;
        }
      }
      return false;
    };
    // With rays across both places the note stays low.
    if (crossed(low) && !crossed(high)) y = high;
  }
  point->SetPosition({middle, y, 0});
}

}  // namespace OpticGeometry
