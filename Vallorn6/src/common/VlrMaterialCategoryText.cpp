/*
 * Looks up a category's English name by its id and translates it at the time of the call, so the
 * result follows the translator installed then.
 */
#include "VlrMaterialCategoryText.h"

#include <QCoreApplication>

QString materialCategoryDescription(int categoryId) {
	// in the translation context of the database table, where the names were first shown
	static const char * const TEXTS[] = {
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Invalid Category"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Coating"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Plaster and mortar"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Building brick"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Natural stones"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Concrete containing building materials"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Insulation materials"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Building boards"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Timber"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Natural materials"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Soil"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Cladding panels and ceramic tiles"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Foils and waterproofing products"),
		QT_TRANSLATE_NOOP("VlrMaterialDBTableModel", "Miscellaneous")
	};
	// The id is the index into the table, so the order of the entries must match the category ids.
	// With 14 entries the ids 0 to 13 pass, 0 giving "Invalid Category", while -1 and 14 give an
	// empty string.
	if (categoryId < 0 || categoryId >= int(sizeof(TEXTS) / sizeof(TEXTS[0])))
		return QString();
	return QCoreApplication::translate("VlrMaterialDBTableModel", TEXTS[categoryId]);
}
