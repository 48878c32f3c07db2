/*	The main window's 3D actions: the geometry export (X3D or glTF) and the 3D preview. Both
	refuse projects that are not three-dimensional; a conversion error (a missing material, a
	range outside the grid) is shown with the assignment it names and nothing is written.
*/
#include "VlrMainWindow.h"

#include <fstream>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_SafeFile.h>

#include <VALLORN_Project.h>

#include "VlrPreview3DDialog.h"
#include "VlrSettings.h"
#include "X3D_VallornGeometrie.h"

namespace {

// Both actions take the same path: threeDimensionalProject() hands out the open project or
// nothing, convertV6pToX3D() fills a local X3D_VallornGeometrie, and the result is either written
// as text or shown in a modal dialog. The geometry belongs to the running handler, so nothing is
// kept from one call to the next and each call converts the project again. A project passes the
// test when each of its three step vectors has at least two entries; a grid of 5 x 4 x 1 steps is
// refused.
bool isThreeDimensional(const VALLORN::Project & p) {
	return p.discretization.m_xSteps.size() >= 2 && p.discretization.m_ySteps.size() >= 2 &&
		   p.discretization.m_zSteps.size() >= 2;
}

/*! The open project when it is three-dimensional; otherwise null, after the box of the action. */
const VALLORN::Project * threeDimensionalProject(QWidget * parent, VlrProjectHandler & handler, const QString & title,
												 const QString & refusal)
{
	// No open project gives null without a box; the callers treat this like a refusal and just
	// return.
	if (!handler.isValid())
		return nullptr;
	if (!isThreeDimensional(handler.project())) {
		QMessageBox::critical(parent, title, refusal);
		return nullptr;
	}
	// Points at the handler's own project, not at a copy, so it must not be kept beyond the
	// action.
	return &handler.project();
}

} // namespace


void VlrMainWindow::on_actionExport_X3D_triggered() {
	const VALLORN::Project * project = threeDimensionalProject(this, m_projectHandler, tr("3D export"),
															   tr("3D export is only possible for 3D structures"));
	if (project == nullptr)
		return;
	try {
		X3D_VallornGeometrie geometry;
		// Converted before the file dialog opens, so a project that cannot be converted is
		// reported before the user has to choose a name.
		geometry.convertV6pToX3D(*project);
		const QString proposed = QFileInfo(m_projectHandler.projectFile()).absolutePath() + ".x3d";
		QFileDialog::Options options;
		if (VlrSettings::instance().m_dontUseNativeDialogs)
			options |= QFileDialog::DontUseNativeDialog;
		QString filter = tr("X3D file (*.x3d)");
		QString fname = QFileDialog::getSaveFileName(this, tr("Select 3D geometry file"), proposed,
													 tr("X3D file (*.x3d);;glTF file (*.gltf);;All files (*.*)"), &filter, options);
		if (fname.isEmpty())
			return;
		// The chosen filter decides the format, not the typed name; "All files" therefore gives
		// X3D text.
		const bool gltf = filter.contains("*.gltf");
		// Only a name without a suffix gets one: "wall" becomes "wall.gltf" under the glTF filter,
		// while "wall.xml" stays as typed.
		if (QFileInfo(fname).suffix().isEmpty())
			fname += gltf ? ".gltf" : ".x3d";
		if (gltf)
			geometry.createGltfString();
		else
			geometry.createX3DString();
		const std::string & text = gltf ? geometry.gltfText : geometry.x3dText;
		// A try block of its own, so that a failed write is reported with the file path and not as
		// a conversion error by the outer handler.
		try {
			KOR::replaceFileSafely(KOR::Path(fname.toStdString()), [&text](std::ostream & out) { out << text; });
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			QMessageBox::critical(this, tr("Cannot open export file"), QDir::toNativeSeparators(fname));
		}
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		QMessageBox::critical(this, tr("Error while 3D export"), QString::fromStdString(ex.what()));
	}
}


void VlrMainWindow::on_actionViewShowPreview3DWidget_triggered() {
	const VALLORN::Project * project = threeDimensionalProject(this, m_projectHandler, tr("3D preview"),
															   tr("3D preview is only possible for 3D structures"));
	if (project == nullptr)
		return;
	try {
		X3D_VallornGeometrie geometry;
		geometry.convertV6pToX3D(*project);
		// Declared after the geometry and run by the blocking exec(), so the dialog is gone before
		// the geometry it was filled from.
		VlrPreview3DDialog dlg(this);
		dlg.setProject(project);
		dlg.updatePreview(geometry);
		dlg.exec();
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		QMessageBox::critical(this, tr("Error while creating 3D preview"), QString::fromStdString(ex.what()));
	}
}
