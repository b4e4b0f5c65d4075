# Adds every folder below `parent` that has a CMakeLists.txt, in byte order, so a new program,
# test folder or benchmark joins the build without an edit to a shared file.
function(marrowick_add_subfolders parent)
  file(GLOB children LIST_DIRECTORIES true ${parent}/*)
  list(SORT children)
  foreach(dir ${children})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
