/*	Display names of the material categories. */
#ifndef Wendle_MaterialCategoryH
#define Wendle_MaterialCategoryH

#include <QString>

namespace Wendle {

/*! The categories of the material files (0 none, 1 coating ... 13 miscellaneous). */
class MaterialCategory {
public:
	/*! Number of category numbers (0 to NUM_CATEGORIES - 1). */
	static const int NUM_CATEGORIES = 14;
	/*! The translated name of the category; "Unknown" for a number outside 0 to 13. */
	static QString name(int category);
};

} // namespace Wendle

#endif // Wendle_MaterialCategoryH
