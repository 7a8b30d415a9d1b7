{ objects: [{ name: 'Panel', children: [{ name: 'Card', components: [{ type: 'Image', sprite: 'emoji:no-such-emoji' }] }] }] }
