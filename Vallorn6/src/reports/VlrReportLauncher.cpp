/*
 * Opens the preview for one kind of report on a project and returns after the user has closed it.
 * The dimension of the construction and the request select the report class, and the same two
 * choices then select the option pages. Report, data and preview live only for this call, while
 * the settings are those of the application.
 */
#include "VlrReportLauncher.h"

#include <memory>

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include <VALLORN_Project.h>
#include <Wendle_ReportPreview.h>

#include "VlrProjectHandler.h"
#include "VlrReportAssessmentPage.h"
#include "VlrReportInput2DSketchPageWidget.h"
#include "VlrReportKinds.h"
#include "VlrReportOutput2DSketchPageWidget.h"
#include "VlrReportPages.h"
#include "VlrReportSettings.h"
#include "VlrSettings.h"

namespace {

const char * const CONTEXT = "VlrReportLauncher";

// Free functions have no class to supply a translation context, so it is given here by name.
QString tr(const char * text) { return QCoreApplication::translate(CONTEXT, text); }

} // namespace


bool runReportPreview(QWidget * parent, const VALLORN::Project & project, VlrReportRequest request) {
	VlrReportSettings & settings = *VlrSettings::instance().m_reportSettings;
	const VALLORN::Disc & d = project.discretization;
	const int type = reportProjectType(d.m_xSteps.size(), d.m_ySteps.size(), d.m_zSteps.size());
	const bool oneD = type == VlrReportProjectHelper::PT_1DX || type == VlrReportProjectHelper::PT_1DY;
	const bool twoD = type == VlrReportProjectHelper::PT_2D;
	// The climate report does not depend on the construction and runs for any discretization. The
	// other kinds need a 1D or 2D one, otherwise false is returned and no preview opens.
	if (request != RR_LocationClimate && !oneD && !twoD)
		return false;

	std::unique_ptr<Wendle::Report> report;
	QString title;
	bool dataFirst = false;		// reports whose pages read the analysed report get the data before the preview
	switch (request) {
		case RR_InputData:
			title = tr("Input data report");
			if (oneD)
				report.reset(new VlrReportInput1D(settings));
			else {
				report.reset(new VlrReportInput2D(settings));
				dataFirst = true;
			}
			break;
		case RR_Assessment:
			title = tr("Assessment report");
			if (oneD)
				report.reset(new VlrReportOutput1D(settings));
			else {
				// These are the shared application settings, so both values stay in force after
				// the preview is closed.
				settings.m_moistAccumulationFromTotal = true;
				settings.m_singleMoistAccumulationOutput = false;
				report.reset(new VlrReportOutput2D(settings));
			}
			dataFirst = true;
			break;
		case RR_LocationClimate:
			title = tr("Location climate report");
			report.reset(new VlrReportLocationClimate(settings));
			break;
	}
	std::unique_ptr<VlrReportData> data(new VlrReportData(&project));
	if (dataFirst)
		report->setReportData(data.get());
	std::unique_ptr<Wendle::ReportPreview> preview(new Wendle::ReportPreview(report.get(), data.get(), parent));
	QString file;
	if (VlrProjectHandler::hasInstance())
		file = VlrProjectHandler::instance().projectFile();
	// Only the last suffix is cut: a file wall.v2.prj gives the name wall.v2.
	const QString name = file.isEmpty() ? tr("unnamed project") : QFileInfo(file).completeBaseName();
	preview->set(name, file, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), title);
	// A second switch is needed because the pages take the preview as parent, and the preview in
	// turn needs the finished report.
	switch (request) {
		case RR_InputData:
			if (oneD)
				preview->addPage(tr("Input data"), new VlrReportInput1DInputPageWidget(preview.get()));
			else {
				preview->addPage(tr("Input data"), new VlrReportInput2DFramesPageWidget(preview.get()));
				// The cast holds because the first switch made a VlrReportInput2D for this same
				// request and dimension.
				preview->addPage(tr("Sketch settings"), new VlrReportInput2DSketchPageWidget(
									 preview.get(), static_cast<VlrReportInput2D *>(report.get()), &project));
			}
			break;
		case RR_Assessment:
			if (oneD) {
				preview->addPage(tr("Output data"), new VlrReportOutput1DFramesPageWidget(preview.get()));
				preview->addPage(tr("Assessment settings"), new VlrReportOutput1DAssessmentPageWidget(
									 preview.get(), static_cast<VlrReportOutput1D *>(report.get())));
			}
			else {
				preview->addPage(tr("Output data"), new VlrReportOutput2DFramesPageWidget(preview.get()));
				preview->addPage(tr("Sketch settings"), new VlrReportOutput2DSketchPageWidget(
									 preview.get(), static_cast<VlrReportOutput2D *>(report.get()), &project));
			}
			break;
		case RR_LocationClimate:
			preview->addPage(tr("Input data"), new VlrReportLocationInputWidget(preview.get()));
			break;
	}
	preview->exec();
	// The preview was given plain pointers to data and report, so it goes first.
	preview.reset();
	data.reset();
	report.reset();
	return true;
}
