// Radioactive decay: 64 coins stand for the nuclei of a sample, and each press lets one half-life pass, turning
// half of the undecayed ones while the decay curve is drawn a half-life further.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local legendRow(name, sprite, text) = kit.obj(name, children=[
  kit.picture('Face', sprite, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [40, 40])),
  kit.text('Text', text, kit.rect([0, 0], [1, 1], [0, 0.5], [52, 0], [-52, 0]), size=kit.theme.type.small,
           wrap=false),
]) + kit.rect(size=[252, 44]);

{ namespace: 'RadioactiveDecay' } + kit.lab(
  title='Radioactive decay and half-life',
  hint='Let one half-life pass at a time and watch the count halve',
  help='Each coin is the nucleus of a radioactive atom. Tap “Wait one half-life”: the undecayed coins spin and ' +
       'about half of them decay, while the graph draws the number left. Notice that every half-life takes ' +
       'away half of what is left, never a fixed number, so the curve falls ever more slowly.',
  stageSize=[14.4, 8.4],
  stage=apparatus.objects + [
    kit.obj('Lab', children=[
      kit.obj('Line controller') + kit.with('DecayLineController', {
        P: kit.ref('Marker'),
      } + {
        ['path%dContainer' % p]: kit.ref('Curve points/Stretch %d' % p)
        for p in std.range(1, apparatus.presses)
      }),
    ]) + kit.with('DecayController', {
      decayLineController: kit.ref('Lab/Line controller'),
      Container: kit.ref('Coins'),
      FrontSide: 'art/front.svg',
      BackSide: 'art/back.svg',
      newContainer: kit.ref('Decayed order'),
      DecayButton: kit.ref('Decay'),
      lineImage: kit.ref('Curve/Line'),
      fillAmouns: apparatus.fillAmounts,
      countText: kit.ref('Undecayed'),
      halfLivesText: kit.ref('Half-lives'),
      doneNote: kit.ref('Done'),
    }),
  ],
  labels=apparatus.labels,
  controls=[
    kit.text('Key', 'Key', kit.rect(size=[252, 32]), style='bold'),
    legendRow('Undecayed key', 'art/front.svg', 'Undecayed nucleus'),
    legendRow('Decayed key', 'art/back.svg', 'Decayed nucleus'),
    kit.text('Rule', 'In each half-life, on average half of the undecayed nuclei decay.', kit.rect(size=[252, 80]),
             size=kit.theme.type.small, color=kit.theme.muted),
    kit.text('Half-lives', '', kit.rect(size=[252, 36]), size=kit.theme.type.readout, style='bold', wrap=false),
    kit.text('Undecayed', '', kit.rect(size=[252, 36]), size=kit.theme.type.readout, style='bold', wrap=false),
    kit.button('Decay', 'Wait one half-life', kit.rect(size=[252, 64]), color=kit.theme.subject.physics),
    kit.text('Done', 'Six half-lives have passed and 1 nucleus is left. Restart to run it again.',
             kit.rect(size=[252, 80]), size=kit.theme.type.small, color=kit.theme.muted) + { active: false },
  ],
)
