/*	Icons of the assign actions of the definition lists: the program's resource where it has
	one, else a small drawing (a cell, a cell with one side marked, two stacked panes).
*/
#ifndef VlrAssignActionIconH
#define VlrAssignActionIconH

#include <QIcon>

/*! What a drawn icon shows. */
enum VlrAssignIconKind {
	AIK_Left, AIK_Right, AIK_Bottom, AIK_Top,	///< a cell with that side marked
	AIK_Element,								///< a cell with a tick
	AIK_Panes									///< the assignment window toggle
};

/*! The resource's icon when the file exists, else the drawing of kind. */
QIcon assignActionIcon(const char * resource, VlrAssignIconKind kind);

#endif // VlrAssignActionIconH
