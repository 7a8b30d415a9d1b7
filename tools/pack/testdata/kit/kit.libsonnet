// A tiny stand-in for the real kit, enough to build the packer's fixture scenes.
{
  sprite(name, picture, at=[0, 0]):: {
    name: name,
    position: at + [0],
    components: [{ type: 'SpriteRenderer', sprite: picture }],
  },
  with(type, fields):: { components+: [{ type: type } + fields] },
  ref(path):: { '$ref': path },
  call(target, method):: { '$call': { target: target, method: method } },
}
