# The browser build (the `web` preset, emscripten): the same game, two programs.
#   site/index.{html,js,wasm,data}  the page a phone opens; content and fonts packed into index.data
#   umbral_node.js                  the same code under node, reading the real file system, so that a
#                                   headless run can be compared with the desktop one
# The libraries come from tools/web-deps; `tools/dev web` builds and serves the site.

# Stand-ins for the C++20 pieces the browser toolchain's C++ library (libc++ 13) lacks.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web-compat)
# Clang warns that the coroutine stand-in leans on std::experimental: that is its purpose.
set(UMBRAL_WEB_WARNING_FLAGS -Wno-deprecated-experimental-coroutine) # umbral_settings adds it

# Nothing here catches an exception by accident: content errors are reported through them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The fonts the page packs, at the paths the game opens: the engine's fallback and the project's own.
file(READ ${PROJECT_SOURCE_DIR}/content/project.json project_json)
string(JSON project_font ERROR_VARIABLE no_project_font GET "${project_json}" font)
set(UMBRAL_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(project_font)
  list(APPEND UMBRAL_WEB_FONTS ${project_font})
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/project.json)

# Flags both programs share. SDL's audio resume and dynCall helpers must be kept by name; the list
# goes through a response file because its quotes and brackets do not survive CMake and the shell.
file(WRITE ${CMAKE_BINARY_DIR}/sdl-library-funcs.rsp
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
set(UMBRAL_WEB_COMMON_LINK
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    "@${CMAKE_BINARY_DIR}/sdl-library-funcs.rsp")

function(umbral_browser_program target)
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
  set(shell ${PROJECT_SOURCE_DIR}/web/shell.html)
  set(fonts)
  foreach(font IN LISTS UMBRAL_WEB_FONTS)
    list(APPEND fonts "SHELL:--preload-file ${font}@${font}")
  endforeach()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
                        LINK_DEPENDS "${shell};${PROJECT_SOURCE_DIR}/web/umbral-shell.js;${content_files}")
  target_link_options(${target} PRIVATE ${UMBRAL_WEB_COMMON_LINK}
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sMINIFY_HTML=0
    -lidbfs.js -sFORCE_FILESYSTEM=1
    "-sEXPORTED_FUNCTIONS=['_main','_umbral_state','_umbral_step']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','addRunDependency','removeRunDependency']"
    "SHELL:--shell-file ${shell}"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
    "SHELL:--exclude-file '*.md'" "SHELL:--exclude-file '*/replays/*'"
    ${fonts})
  # The page's own script next to it, and every file compressed once for the server to send.
  set(site ${CMAKE_BINARY_DIR}/site)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/umbral-shell.js ${site}/umbral-shell.js
    COMMAND gzip -9 -k -f ${site}/index.html ${site}/index.js ${site}/index.wasm ${site}/index.data
            ${site}/umbral-shell.js)
endfunction()

function(umbral_node_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  # NODERAWFS: content, input scripts and state files are the real files the desktop run uses.
  target_link_options(${target} PRIVATE ${UMBRAL_WEB_COMMON_LINK}
    -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
endfunction()
