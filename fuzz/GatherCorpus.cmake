# cmake -DROOT=<sources> -DLIST=<file of paths> -DOUT=<folder> -P GatherCorpus.cmake
# Makes OUT afresh with a copy of every file LIST names, each named after its path below ROOT
# ("resources/Prefabs/Common/LoadingUI.prefab" as "resources_Prefabs_Common_LoadingUI.prefab"),
# so two files of one name in different folders both stay.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(STRINGS ${LIST} files)
foreach(file ${files})
  file(RELATIVE_PATH relative ${ROOT} ${file})
  string(REPLACE "/" "_" name ${relative})
  file(COPY_FILE ${file} ${OUT}/${name})
endforeach()
