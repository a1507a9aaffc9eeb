// Emscripten library functions that SDL2's page code calls (its audio
// resumes the audio context through autoResumeAudioContext and calls back
// through dynCall) but that Emscripten only includes when something names
// them.
mergeInto(LibraryManager.library, {
  tarvelle_page_library__deps: ['$autoResumeAudioContext', '$dynCall'],
  tarvelle_page_library: function () {},
});
