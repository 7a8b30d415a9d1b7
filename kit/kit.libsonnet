// What scenes are made of. A lesson's scene imports this and says only what is special about it:
//
//   local kit = import 'kit/kit.libsonnet';
//   kit.lab(title=..., hint=..., help=..., stage=[...], controls=[kit.slider(...), kit.toggle(...)])
local frames = import 'frames.libsonnet';
local pad = import 'number_pad.libsonnet';
local theme = import 'theme.libsonnet';
local ui = import 'ui.libsonnet';

ui + frames + pad + { theme: theme }
