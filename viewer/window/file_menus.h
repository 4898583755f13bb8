#pragma once

class QMenu;

namespace zandor {

class CurrentDesign;
class DesignSide;
class FileCommands;
class SearchPane;

/// "pmMiniatura", the menu of the file list and of the thumbnails.
void fillFileMenu(QMenu& menu, FileCommands& files, const DesignSide& side, const CurrentDesign& design);

/// "pmPesquisa", the menu of the search results.
void fillSearchMenu(const SearchPane& search, FileCommands& files, const CurrentDesign& design);

}  // namespace zandor
