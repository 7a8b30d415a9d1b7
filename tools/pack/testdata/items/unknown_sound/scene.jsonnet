{ objects: [{ name: 'Bank', components: [{ type: 'SoundBank', sounds: [{ name: 'Click', clip: 'sound:no-such-sound' }] }] }] }
