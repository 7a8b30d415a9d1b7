/*
 * Recomputes the image from the object's and lens's current positions and writes the result into
 * the scene: the image object's place, scale and visibility, its tip, the caption and the opacity.
 * Start-up places the lens and object first, since all else is measured from them. UIHandler is
 * both read, for the virtual-image switch, and written, with the kind of image last formed.
 */
#include "simulations/physics/convex_lens_ray_diagram/lens_simulation.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "simulations/physics/convex_lens_ray_diagram/optics.h"
#include "simulations/physics/convex_lens_ray_diagram/ui_handler.h"

namespace OpticGeometry {

COMPONENT(LensSimulation,
          FIELDS(islocked, objectTransform, lensTransform, imageTransform, focalPointF, focalPoint2F,
                 focalPointNegativeF, focalPointNegative2F, focalLength, diameter, initialObjectXPosition,
                 initialObjectYPosition, minimumObjectXDistance, maximumObjectXDistance, objectYBoundary,
                 realImagePivot, realHolderAt, virtualHolderAt, realPivotAt, virtualPivotAt),
          REQUIRED(objectTransform, lensTransform, imageTransform, focalPointF, focalPoint2F, focalPointNegativeF,
                   focalPointNegative2F, realImagePivot));

using explore::Vec3;

namespace {
constexpr const char* kRealCaption = "Real\nImage";
constexpr const char* kVirtualCaption = "Virtual\nImage";

// Does nothing without a handler or a first label, so the model runs without its UI.
void SetCaption(const char* text) {
  UIHandler* ui = UIHandler::Instance();
  if (!ui || ui->labels.empty() || !ui->labels[0]) return;
  if (auto* label = ui->labels[0]->GetInChildren<explore::Label>(true); label && label->Text() != text)
    label->SetText(text);
}
}  // namespace

void LensSimulation::OnStart() {
  lensTransform->SetPosition({0, 0, 0});
  objectTransform->SetPosition({initialObjectXPosition, initialObjectYPosition, 0});
  // The markers go first here because the image's fade is measured from focalPoint2F.
  PositionFocalPoints();
  UpdateImagePositionAndScale();
}

void LensSimulation::OnFrame() {
  UpdateImagePositionAndScale();
  PositionFocalPoints();
}

// The markers follow the lens along x only and stay at y = 0: with the lens at 0 and f = 5 they
// stand at 5, 10, -5 and -10.
void LensSimulation::PositionFocalPoints() {
  float L = lensTransform->Position().x, f = focalLength;
  focalPointF->SetPosition({L + f, 0, 0});
  focalPoint2F->SetPosition({L + 2 * f, 0, 0});
  focalPointNegativeF->SetPosition({L - f, 0, 0});
  focalPointNegative2F->SetPosition({L - 2 * f, 0, 0});
}

// For an object at (-10, 2), a lens at the origin and f = 5, the image lands at (10, -2) with m =
// -1.
void LensSimulation::UpdateImagePositionAndScale() {
  Vec3 object = objectTransform->Position(), lens = lensTransform->Position();
  float u = std::fabs(object.x - lens.x), h = object.y - lens.y;
  LensImage image = ImageOf(u, h, focalLength, lens.XY());
  UIHandler* ui = UIHandler::Instance();
  explore::Object& imageObject = *imageTransform;
  auto* sprite = imageObject.GetInChildren<explore::SpriteRenderer>(true);
  explore::Object* holder = imageObject.ChildCount() > 0 ? &imageObject.Child(0) : nullptr;
  switch (image.kind) {
    case ImageKind::kReal:
      if (ui) ui->isInVirtual = false;
      SetCaption(kRealCaption);
      if (holder) {
        holder->SetLocalPosition(realHolderAt);
        // The holder's width share cancels the parent's magnification: at m = -2 the share is 0.5,
        // and 0.5 times 2 leaves the shaft as wide as at magnification 1.
        holder->SetLocalScale({ShaftWidthShare(image.m), 1, 1});
      }
      realImagePivot->SetLocalPosition(realPivotAt);
      imageObject.SetPosition({image.position.x, image.position.y, 0});
      imageObject.SetLocalScale({std::fabs(image.m), std::fabs(image.m), 1});
      imageObject.SetActive(true);
      if (sprite) sprite->flipX = false;
      break;
    case ImageKind::kVirtual:
      if (holder) {
        holder->SetLocalPosition(virtualHolderAt);
        holder->SetLocalScale({ShaftWidthShare(image.m), 1, 1});
      }
      realImagePivot->SetLocalPosition(virtualPivotAt);
      if (ui) ui->isInVirtual = true;
      SetCaption(kVirtualCaption);
      imageObject.SetPosition({image.position.x, image.position.y, 0});
      // The scale takes the size of m, and the minus on y turns the inverted picture upright.
      imageObject.SetLocalScale({std::fabs(image.m), -std::fabs(image.m), 1});
      // A switched-off virtual image is still placed and scaled, so its tip stays correct for
      // whatever reads it.
      imageObject.SetActive(ui && ui->virtualImage);
      if (sprite) sprite->flipX = true;
      break;
    // The caption and isInVirtual also keep their last values here.
    case ImageKind::kAtFocus:
      // The rays leave the lens parallel and meet nowhere: no image, and its tip stays where it was, so that every
      // ray drawn to it stays finite.
      imageObject.SetActive(false);
      break;
    case ImageKind::kNone:
      explore::Log::Info("Nai Aya");
      imageObject.SetActive(false);
      break;
  }
  // Measured after the switch, so it uses the new position: an image at (10, -2) with 2F at (10,
  // 0) and diameter 1 gives d = 2 and opacity 0.8.
  float d = (imageObject.Position() - focalPoint2F->Position()).Length();
  if (sprite) sprite->color.a = ImageAlpha(d, diameter);
}

}  // namespace OpticGeometry
