/*	The names of the material categories as the user reads them (the material database's
	category column and filter, the material editor's category list).
*/
#ifndef VlrMaterialCategoryTextH
#define VlrMaterialCategoryTextH

#include <QString>

/*! The translated name of a material category; empty for an id outside the known ones. */
QString materialCategoryDescription(int categoryId);

#endif // VlrMaterialCategoryTextH
