/*	Display names of the material categories. */
#include "Wendle_MaterialCategory.h"

#include <QCoreApplication>

namespace Wendle {

/*! Names by category number, translated in the context "Wendle::MaterialCategory". */
static const char * const CATEGORY_NAMES[MaterialCategory::NUM_CATEGORIES] = {
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "No category"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Coatings"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Plasters"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Bricks"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Natural stones"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Concrete"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Insulations"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Building boards"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Timber"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Natural materials"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Soils"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Cladding systems"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Foils and waterproofing products"),
	QT_TRANSLATE_NOOP("Wendle::MaterialCategory", "Miscellaneous")
};

// The table holds the English source texts, since QT_TRANSLATE_NOOP merely marks them for
// extraction. They are translated here on each call, so a change of language shows the next time a
// name is asked for. The context string must match the one in the table, or the lookup falls back
// to English.
QString MaterialCategory::name(int category) {
	// Keeps the index inside the table: 6 gives "Insulations", while -1 and 14 give "Unknown".
	if (category < 0 || category >= NUM_CATEGORIES)
		return QCoreApplication::translate("Wendle::MaterialCategory", "Unknown");
	return QCoreApplication::translate("Wendle::MaterialCategory", CATEGORY_NAMES[category]);
}

} // namespace Wendle
