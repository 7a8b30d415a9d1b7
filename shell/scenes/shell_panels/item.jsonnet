// The shell's own panels, built under the persistent shell object at start: failure, update notice, loading
// indicator, download progress and notification banner. Opened by the shell, never listed.
{ key: 'ShellPanels', title: 'Shell panels', subject: 'general_knowledge', grade: 1, orientation: 'landscape',
  listed: false, scenes: ['scene.jsonnet'] }
