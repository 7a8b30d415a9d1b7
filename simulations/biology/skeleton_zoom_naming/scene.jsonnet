// Naming the bones, the zoom variant: the skeletal system's naming quiz on its own, without a victory panel or
// sound toggles. Each bone stays ticked once named.
local naming = import 'simulations/common/bone_naming.libsonnet';

naming.scene(
  title='Name the bones',
  hint='Tap a bone and type its name',
  help='Tap a green dot on the skeleton and type the name of its bone, then press Submit. A right name '
       + 'ticks the bone; a wrong one gets a cross, and you can try again. Pinch to zoom in on the small bones of '
       + 'the hands and feet.',
  quizType='SkullZoomIn.manage',
)
