# SPDX-License-Identifier: GPL-3.0-or-later
# The sources of varnel_core: every .cpp under src/ that is not in a "gui"
# folder and is not one of the programs' mains. Shared by the build and the fuzz build.
file(GLOB_RECURSE VARNEL_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../src/*.cpp)
list(FILTER VARNEL_CORE_SOURCES EXCLUDE REGEX "/src/app/(qt_)?main\\.cpp$")
list(FILTER VARNEL_CORE_SOURCES EXCLUDE REGEX "/gui/")
