/*	Database entries for tests that need only an ID, a file and the hygrothermal flag. */
#ifndef VlrMaterialDBTestEntryH
#define VlrMaterialDBTestEntryH

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "VlrMaterialDBEntry.h"
#include "VlrMaterialDBProxyModel.h"
#include "VlrMaterialDBTableModel.h"
#include "VlrMaterialDBWidget.h"

inline VlrMaterialDBEntry dbTestEntry(int id, const QString & filePath, bool hygrothermal) {
	VlrMaterialDBEntry e;
	e.m_material.m_id = id;
	e.m_material.m_filename = KOR::Path(filePath.toStdString());
	e.m_material.m_identification.m_name.setString(QFileInfo(filePath).completeBaseName().toStdString(), "en");
	e.m_thermalUsable = true;
	e.m_hygrothermalUsable = hygrothermal;
	e.m_thermalOnly = !hygrothermal;
	return e;
}

/*! In the database browser, as a user does: shows thermal materials too, types the name
	into the name field, selects the row of that name and clicks Import. With byFile the
	row is the one of the material file <name>.m6, and nothing is typed. False when no row
	matches.
*/
inline bool importFromBrowser(VlrMaterialDBWidget * db, const QString & name, bool byFile = false) {
	db->radioButtonThermalSimulation->click();
	if (!byFile) {
		db->lineEditName->selectAll();
		QTest::keyClicks(db->lineEditName, name);
	}
	for (int r = 0; r < db->m_proxyModel->rowCount(); ++r) {
		const bool match = byFile
			? db->m_proxyModel->index(r, VlrMaterialDBTableModel::Col_FilePath).data().toString().endsWith("/" + name + ".m6")
			: db->m_proxyModel->index(r, VlrMaterialDBTableModel::Col_Name).data().toString() == name;
		if (match) {
			db->tableViewMaterialDB->selectRow(r);
			db->pushButtonImport->click();
			return true;
		}
	}
	return false;
}

#endif // VlrMaterialDBTestEntryH
