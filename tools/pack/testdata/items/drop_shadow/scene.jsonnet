{ objects: [{ name: 'Lens', components: [{ type: 'SpriteRenderer', sprite: 'art/lens.svg' }] }] }
