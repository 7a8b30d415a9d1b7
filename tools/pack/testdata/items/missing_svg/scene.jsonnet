{ objects: [{ name: 'Beaker', components: [{ type: 'SpriteRenderer', sprite: 'art/beaker.svg' }] }] }
