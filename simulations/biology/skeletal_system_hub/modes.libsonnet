// How the hub's modes become templates in its one scene: each mode is built as a whole game of the kit, its top
// bar's leave and restart turned into the mode's own back-to-the-hub and play-again, and put under a hidden root
// whose copy the hub shows. References inside a template name its own objects by their whole path from the root,
// so that a copy finds its own board and not another mode's of the same name.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local firstOfEach(o, prefix) = [[o.name, prefix + o.name]]
                               + std.flattenArrays([firstOfEach(c, prefix + o.name + '/') for c in o.children]);

{
  // The mode `root` (a hidden template carrying `modeType`, whose Reset and mainmenu the buttons call) over a
  // scene's objects.
  template(root, modeType, scene)::
    // The shared drag-to-slot pieces take the computing colour; a biology mode takes its own.
    local recolour(c) = c + (
      if !std.objectHas(c, 'color') then {}
      else if c.color == theme.subject.computing then { color: theme.subject.biology }
      else if c.color == theme.quietFill then { color: '#DCFCE7' }
      else {}
    );
    local patch(o) = o + {
      components: [
        local c = recolour(c0);
        if c.type == 'Button' && std.length(std.get(c, 'onClick', [])) == 1 && std.objectHas(c.onClick[0], '$call')
           && std.member(['OnLeave', 'OnRestart'], c.onClick[0]['$call'].method)
        then c + { onClick: [kit.call(root, if c.onClick[0]['$call'].method == 'OnLeave' then 'mainmenu'
                                      else 'Reset')] }
        else c
        for c0 in o.components
      ],
      children: [patch(child) for child in o.children],
    };
    local tree = kit.obj(root, active=false, children=[patch(o) for o in scene.objects]) + kit.with(modeType);
    local paths = std.foldl(function(m, p) if std.objectHas(m, p[0]) then m else m + { [p[0]]: p[1] },
                            firstOfEach(tree, ''), {});
    local scoped(v) =
      if std.isObject(v) then
        if std.objectHas(v, '$ref') && std.isString(v['$ref']) then
          local parts = std.splitLimit(v['$ref'], '/', 1);
          if std.objectHas(paths, parts[0])
          then { '$ref': paths[parts[0]] + (if std.length(parts) > 1 then '/' + parts[1] else '') }
          else v
        else { [f]: scoped(v[f]) for f in std.objectFields(v) }
      else if std.isArray(v) then [scoped(x) for x in v]
      else v;
    scoped(tree),

  // A pill on the board that says a drop was right or wrong, with a tick or a cross: the manager's green and red
  // lights, hidden until a drop.
  light(name, right, at, width=300):: kit.panel(name, kit.rect(pos=at, size=[width, 44]),
                                      color=if right then theme.right else theme.wrong, radius=22, blocks=false,
                                      children=[
    kit.picture('Icon', if right then 'icon:check-rounded' else 'icon:close-rounded',
                kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [14, 0], [28, 28])),
    kit.text('Word', if right then 'Right!' else 'Not there. Try again.',
             kit.rect([0, 0], [1, 1], [0, 0.5], [50, 0], [-62, 0]), size=theme.type.small, style='bold',
             color='#FFFFFF', wrap=false),
  ]) + { active: false },

  // The victory dialog's buttons in a mode: back to the hub, or the mode again.
  victoryButtons(root):: [
    { name: 'Choose a mode', text: 'Other modes', quiet: true, onClick: [kit.call(root, 'mainmenu')] },
    { name: 'Play again', text: 'Play again', onClick: [kit.call(root, 'Reset')] },
  ],
}
