local kit = import 'kit/kit.libsonnet';
local stage = import 'parts/stage.libsonnet';
{
  objects: [
    {
      name: 'Stage',
      children: [
        stage.coil,
        kit.sprite('Bulb', 'kit:art/bulb.svg') + kit.with('Glow', { target: kit.ref('Stage/Coil') }),
        kit.sprite('Idea', 'emoji:light-bulb'),
      ],
    },
    {
      name: 'Controls',
      components: [
        { type: 'Button', icon: 'icon:refresh-rounded', sound: 'sound:click', onClick: kit.call('Stage', 'Reset') },
        { type: 'Music', clips: ['sound:tune'], big: 'emoji:light-bulb@96' },
      ],
    },
  ],
}
