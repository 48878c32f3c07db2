/*	Journey: a co-simulation unit from a shipped one-dimensional example, used by an importing
	tool. The user opens Wall1D, makes its outdoor temperature an input of the unit in the
	climate condition editor, exports the unit with File, Export Functional Mock-up Unit, and an
	importer unpacks it, loads the library inside through its fmi2 functions and steps a day with
	a jump of the outdoor temperature halfway: the outside heat flux must turn round.

	The importer here is our own few lines against the FMI 2.0 co-simulation C interface (the
	function types are declared below), so that the unit is checked as a foreign tool sees it.
*/
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QMessageBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QXmlStreamReader>

#include <JlCompress.h>

#include <VALLORN_Project.h>

#include <Wendle_BrowseFilenameWidget.h>

#include "VlrFMIExportDialog.h"
#include <VallornGuiTestSupport.h>

#include "VlrJourneySupport.h"
#include "VlrModalTestSupport.h"

namespace {

// *** The few FMI 2.0 co-simulation types and functions an importer needs ***

using fmi2Component = void *;
using fmi2ComponentEnvironment = void *;
using fmi2ValueReference = unsigned int;
using fmi2Real = double;
using fmi2Boolean = int;
using fmi2String = const char *;
/*! fmi2Status: fmi2OK is 0, fmi2Warning 1, fmi2Discard 2, fmi2Error 3, fmi2Fatal 4, fmi2Pending 5. */
using fmi2Status = int;
const fmi2Status FMI2_OK = 0;
/*! fmi2Type: fmi2ModelExchange is 0, fmi2CoSimulation 1. */
const int FMI2_COSIMULATION = 1;
const fmi2Boolean FMI2_TRUE = 1;
const fmi2Boolean FMI2_FALSE = 0;

struct Fmi2CallbackFunctions {
	void	(*logger)(fmi2ComponentEnvironment, fmi2String, fmi2Status, fmi2String, fmi2String, ...);
	void *	(*allocateMemory)(size_t, size_t);
	void	(*freeMemory)(void *);
	void	(*stepFinished)(fmi2ComponentEnvironment, fmi2Status);
	fmi2ComponentEnvironment	componentEnvironment;
};

using Fmi2Instantiate = fmi2Component (*)(fmi2String, int, fmi2String, fmi2String, const Fmi2CallbackFunctions *,
										  fmi2Boolean, fmi2Boolean);
using Fmi2FreeInstance = void (*)(fmi2Component);
using Fmi2SetupExperiment = fmi2Status (*)(fmi2Component, fmi2Boolean, fmi2Real, fmi2Real, fmi2Boolean, fmi2Real);
using Fmi2ComponentCall = fmi2Status (*)(fmi2Component);
using Fmi2SetReal = fmi2Status (*)(fmi2Component, const fmi2ValueReference *, size_t, const fmi2Real *);
using Fmi2GetReal = fmi2Status (*)(fmi2Component, const fmi2ValueReference *, size_t, fmi2Real *);
using Fmi2SetString = fmi2Status (*)(fmi2Component, const fmi2ValueReference *, size_t, const fmi2String *);
using Fmi2DoStep = fmi2Status (*)(fmi2Component, fmi2Real, fmi2Real, fmi2Boolean);

/*! Messages of the unit, one a line, for the failure output. */
std::string g_unitLog;

void logger(fmi2ComponentEnvironment, fmi2String instance, fmi2Status status, fmi2String category, fmi2String message, ...) {
	g_unitLog += std::string(instance != nullptr ? instance : "") + " [" + std::to_string(status) + "] " +
				 (category != nullptr ? category : "") + ": " + (message != nullptr ? message : "") + "\n";
}

/*! What an importer reads of modelDescription.xml: identifier, guid and variables by name. */
struct UnitDescription {
	std::string									modelIdentifier;
	std::string									guid;
	std::map<std::string, fmi2ValueReference>	references;
	std::map<std::string, std::string>			causalities;
};

UnitDescription readDescription(const QString & file) {
	UnitDescription d;
	QFile f(file);
	if (!f.open(QIODevice::ReadOnly))
		return d;
	QXmlStreamReader xml(&f);
	while (xml.readNextStartElement() || !xml.atEnd()) {
		if (!xml.isStartElement())
			continue;
		const QXmlStreamAttributes a = xml.attributes();
		if (xml.name() == QLatin1String("fmiModelDescription"))
			d.guid = a.value("guid").toString().toStdString();
		else if (xml.name() == QLatin1String("CoSimulation"))
			d.modelIdentifier = a.value("modelIdentifier").toString().toStdString();
		else if (xml.name() == QLatin1String("ScalarVariable")) {
			const std::string name = a.value("name").toString().toStdString();
			d.references[name] = a.value("valueReference").toUInt();
			d.causalities[name] = a.value("causality").toString().toStdString();
		}
	}
	return d;
}

/*! Resolves a function of the unit's library; a missing one fails the test. */
template <typename F> F resolve(void * handle, const char * name) {
	F f = reinterpret_cast<F>(dlsym(handle, name));
	EXPECT_NE(f, nullptr) << name << ": " << dlerror();
	return f;
}

class JourneyFMU : public VlrJourney::JourneyFixture {
protected:
	VALLORN::Project & project() { return m_window->m_projectHandler.project(); }
};

TEST_F(JourneyFMU, J5_exportedUnitOfWall1DRespondsToItsOutdoorTemperatureInput) {
	using namespace VlrModalTest;
	openProjectFromFileMenu(copyExample("Wall1D"));
	ASSERT_FALSE(HasFailure());
	screenshot("J5_01_example");

	// the outdoor temperature becomes an input of the unit, 0 C until the importer sets it
	// the climate conditions' tab of the dock area, then the condition's row
	QDockWidget * ccDock = m_window->findChild<QDockWidget *>("CCDockWidget");
	ASSERT_NE(ccDock, nullptr);
	ccDock->raise();
	QWidget * ccList = ccDock->widget();
	QTableWidget * table = ccList->findChild<QTableWidget *>("tableWidget");
	ASSERT_NE(table, nullptr);
	int row = -1;
	for (int r = 0; r < table->rowCount(); ++r)
		if (table->item(r, 1)->text() == "Outdoor temperature")
			row = r;
	ASSERT_GE(row, 0);
	table->setCurrentCell(row, 1);
	withModal([&]() { ccList->findChild<QAction *>("actionEdit")->trigger(); }, [&](QDialog * d) {
		d->findChild<QComboBox *>("comboBoxKind")->setCurrentIndex(VALLORN::ClimateCond::K_External);
		QLineEdit * start = d->findChild<QLineEdit *>("lineEditFMUVarDefault");
		ASSERT_NE(start, nullptr);
		start->setText("0");
		screenshot(d, "J5_02_external_input");
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_EQ(project().conditions.climateConditions[std::size_t(row)].m_kind, VALLORN::ClimateCond::K_External);

	// File, Export Functional Mock-up Unit: the dialog lists the input and the scalar outputs
	const QString target = m_tmp.filePath("export/Wall1D.fmu");
	QDir().mkpath(QFileInfo(target).absolutePath());
	QString info;
	QStringList inputs, outputs;
	VallornGuiTest::runModals([&]() { m_window->action("actionFileExportFMU")->trigger(); }, [&](QWidget * w) {
		if (VlrFMIExportDialog * d = qobject_cast<VlrFMIExportDialog *>(w)) {
			QTableWidget * in = d->findChild<QTableWidget *>("tableWidgetInputVars");
			QTableWidget * out = d->findChild<QTableWidget *>("tableWidgetOutputVars");
			for (int r = 0; r < in->rowCount(); ++r)
				inputs << in->item(r, 0)->text();
			for (int r = 0; r < out->rowCount(); ++r)
				outputs << out->item(r, 0)->text();
			d->findChild<QLineEdit *>("lineEditModelName")->setText("Wall1D");
			d->findChild<Wendle::BrowseFilenameWidget *>("lineEditFilePath")->setFilename(target);
			screenshot(d, "J5_03_export_dialog");
			d->findChild<QPushButton *>("pushButtonGenerateFMU")->click();
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			info = box->windowTitle() + ": " + box->text();
			box->accept();
		}
	});
	ASSERT_EQ(info, QString("FMU Export complete: FMU '%1' created.").arg(target));
	EXPECT_EQ(inputs, QStringList{ "ClimateCond.Outdoor_temperature" });
	EXPECT_TRUE(outputs.contains("Heat_flux_outside")) << outputs.join(", ").toStdString();
	screenshot("J5_04_exported");

	// unpacked and loaded as an importing tool does
	const QString unpacked = m_tmp.filePath("unpacked");
	ASSERT_FALSE(JlCompress::extractDir(target, unpacked).isEmpty());
	const UnitDescription md = readDescription(unpacked + "/modelDescription.xml");
	ASSERT_EQ(md.modelIdentifier, "Wall1D");
	ASSERT_EQ(md.causalities.at("ClimateCond.Outdoor_temperature"), "input");
	ASSERT_EQ(md.causalities.at("Heat_flux_outside"), "output");
	const std::string library = (unpacked + "/binaries/linux64/" + QString::fromStdString(md.modelIdentifier) + ".so").toStdString();
	void * handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
	ASSERT_NE(handle, nullptr) << dlerror();
	const auto instantiate = resolve<Fmi2Instantiate>(handle, "fmi2Instantiate");
	const auto freeInstance = resolve<Fmi2FreeInstance>(handle, "fmi2FreeInstance");
	const auto setupExperiment = resolve<Fmi2SetupExperiment>(handle, "fmi2SetupExperiment");
	const auto enterInit = resolve<Fmi2ComponentCall>(handle, "fmi2EnterInitializationMode");
	const auto exitInit = resolve<Fmi2ComponentCall>(handle, "fmi2ExitInitializationMode");
	const auto terminate = resolve<Fmi2ComponentCall>(handle, "fmi2Terminate");
	const auto setReal = resolve<Fmi2SetReal>(handle, "fmi2SetReal");
	const auto getReal = resolve<Fmi2GetReal>(handle, "fmi2GetReal");
	const auto setString = resolve<Fmi2SetString>(handle, "fmi2SetString");
	const auto doStep = resolve<Fmi2DoStep>(handle, "fmi2DoStep");
	ASSERT_FALSE(HasFailure());

	g_unitLog.clear();
	const Fmi2CallbackFunctions callbacks = { &logger, &std::calloc, &std::free, nullptr, nullptr };
	const std::string resources = "file://" + (unpacked + "/resources").toStdString();
	fmi2Component c = instantiate("wall", FMI2_COSIMULATION, md.guid.c_str(), resources.c_str(), &callbacks, FMI2_FALSE, FMI2_FALSE);
	ASSERT_NE(c, nullptr) << g_unitLog;
	const std::string resultRoot = m_tmp.filePath("unit results").toStdString();
	const fmi2ValueReference rootRef = md.references.at("resultRootDir");
	const fmi2String rootText = resultRoot.c_str();
	ASSERT_EQ(setString(c, &rootRef, 1, &rootText), FMI2_OK) << g_unitLog;
	ASSERT_EQ(setupExperiment(c, FMI2_FALSE, 0, 0, FMI2_FALSE, 0), FMI2_OK) << g_unitLog;
	ASSERT_EQ(enterInit(c), FMI2_OK) << g_unitLog;
	ASSERT_EQ(exitInit(c), FMI2_OK) << g_unitLog;

	// a day in hourly steps: 0 C outside for 12 h, then 30 C; the wall starts at 20 C
	const double HOUR = 3600;
	const fmi2ValueReference input = md.references.at("ClimateCond.Outdoor_temperature");
	const fmi2ValueReference flux = md.references.at("Heat_flux_outside");
	std::vector<double> fluxes;
	for (int h = 0; h < 24; ++h) {
		const double outdoor = h < 12 ? 0 : 30;
		ASSERT_EQ(setReal(c, &input, 1, &outdoor), FMI2_OK) << g_unitLog;
		ASSERT_EQ(doStep(c, h * HOUR, HOUR, FMI2_TRUE), FMI2_OK) << "hour " << h << "\n" << g_unitLog;
		double q = std::nan("");
		ASSERT_EQ(getReal(c, &flux, 1, &q), FMI2_OK) << g_unitLog;
		fluxes.push_back(q);
	}
	EXPECT_EQ(terminate(c), FMI2_OK) << g_unitLog;
	freeInstance(c);
	dlclose(handle);

	// x runs from outside to inside: with the wall warmer than the outdoor air the heat leaves
	// it (negative flux), with 30 C outside it enters (positive); the flux follows the jump at
	// once and stays turned, the 12 h cooling has made the surface colder than at the start
	std::string trace;
	for (std::size_t h = 0; h < fluxes.size(); ++h)
		trace += std::to_string(h + 1) + " h: " + std::to_string(fluxes[h]) + " W/m2\n";
	SCOPED_TRACE(trace);
	std::cout << "J5 figures: heat flux outside, hourly means over the day\n" << trace;
	for (int h = 0; h < 12; ++h)
		EXPECT_LT(fluxes[std::size_t(h)], 0) << "hour " << h + 1;
	for (int h = 12; h < 24; ++h)
		EXPECT_GT(fluxes[std::size_t(h)], 0) << "hour " << h + 1;
	// after 12 h of cooling the surface is near 0 C: the difference after the jump (30 C against
	// that surface) is larger than the one before it
	EXPECT_GT(fluxes[12], -fluxes[11]);
}

} // namespace
