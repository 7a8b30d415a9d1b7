{ objects: [{ name: 'Figure', components: [{ type: 'Flipbook', frames: 'art/frames/' }] }] }
