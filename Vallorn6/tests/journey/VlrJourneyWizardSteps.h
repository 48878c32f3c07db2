/*	The user's steps through the new-project wizard and the windows it opens, shared by the
	journeys that make their project with it: the wizard's Next button, a station clicked in the
	climate tree, materials taken from the material database, a cell of a table edited, a
	material dragged onto the drawing of the 2D construction input, and File, Save as.
*/
#ifndef VlrJourneyWizardStepsH
#define VlrJourneyWizardStepsH

#include <functional>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWizard>

#include <VallornGuiTestSupport.h>

#include "VlrJourneySupport.h"
#include "VlrMaterialDBTestEntry.h"
#include "VlrMaterialDBWidget.h"
#include "VlrNewProjectWPMaterials.h"
#include "VlrNewProjectWizardDialog.h"

namespace VlrJourney {

class WizardJourneyFixture : public JourneyFixture {
protected:
	static void next(QWizard * w) { QTest::mouseClick(w->button(QWizard::NextButton), Qt::LeftButton); }

	/*! Clicks the station (column 1) in the tree of a climate selector, scrolled into view. */
	static void chooseStation(QTreeWidget * tree, const QString & station) {
		const QList<QTreeWidgetItem *> found = tree->findItems(station, Qt::MatchExactly | Qt::MatchRecursive, 1);
		ASSERT_EQ(found.size(), 1) << station.toStdString();
		tree->scrollToItem(found.first());
		QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
						  QPoint(tree->columnViewportPosition(1) + 20, tree->visualItemRect(found.first()).center().y()));
	}

	/*! The material database dialog opened by the materials page's button; takes the materials
		(database files without ".m6"), then closes. While it is open, whileOpen sees it.
	*/
	static void takeMaterials(VlrNewProjectWizardDialog * w, const std::vector<QString> & files,
							  const std::function<void(VlrMaterialDBWidget *)> & whileOpen = nullptr) {
		VallornGuiTest::runModals([w]() { QTest::mouseClick(w->m_pageMaterials->pushButtonOpenMaterialDB, Qt::LeftButton); },
			[&](QWidget * m) {
				VlrMaterialDBWidget * db = qobject_cast<VlrMaterialDBWidget *>(m);
				ASSERT_NE(db, nullptr) << m->windowTitle().toStdString();
				for (const QString & file : files)
					EXPECT_TRUE(importFromBrowser(db, file, true)) << file.toStdString();
				if (whileOpen)
					whileOpen(db);
				db->reject();
			});
	}

	/*! Double-clicks a cell of a table; the editor of type T that opens in it. */
	template <typename T> static T * editCell(QTableWidget * t, int row, int column) {
		const QRect r = t->visualRect(t->model()->index(row, column));
		QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
		QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
		for (T * e : t->viewport()->findChildren<T *>())
			if (e->isVisible() && e->geometry().intersects(r))
				return e;
		return nullptr;
	}

	/*! A material of the 2D construction input's list dragged onto its drawing (the viewport)
		at a point: the drop's size dialog ("Rectangle Size") is confirmed as offered.
	*/
	static void dropMaterial(QWidget * viewport, const QString & material, const QPoint & at) {
		QMimeData mime;
		mime.setText(material);
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() {
			QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
			QApplication::sendEvent(viewport, &enter);
			QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
			QApplication::sendEvent(viewport, &move);
			QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
			QApplication::sendEvent(viewport, &drop);
		}, [](QDialog * size) { EXPECT_EQ(size->windowTitle(), QString("Rectangle Size")); }, true));
	}

	/*! File, Save as, the name typed into the file dialog (its folder made first). */
	void saveAs(const QString & file) {
		QDir().mkpath(QFileInfo(file).absolutePath());
		VallornGuiTest::runModals([&]() { m_window->action("actionFileSaveAs")->trigger(); }, [&](QWidget * m) {
			QFileDialog * fd = qobject_cast<QFileDialog *>(m);
			ASSERT_NE(fd, nullptr) << m->windowTitle().toStdString();
			fd->findChild<QLineEdit *>("fileNameEdit")->setText(file);
			static_cast<QDialog *>(fd)->accept();
		});
	}
};

} // namespace VlrJourney

#endif // VlrJourneyWizardStepsH
