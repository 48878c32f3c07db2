/*	Helpers of the physics validation tests: small projects and materials written into a
	temporary directory, run through the whole model in this process (set-up, integration by
	the solver framework, result files), and access to the result files and the model's
	final state.

	Every run uses one thread unless the test asks for more, and records the messages instead
	of printing them, so that a test sees warnings and errors of the run.
*/
#ifndef PhysicsTestSupportH
#define PhysicsTestSupportH

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <omp.h>

#include <VallornTestSupport.h>

#include <KOR_Exception.h>
#include <KOR_SolverArgsParser.h>

#include <MORVA_Morva.h>

#include <TIVANO_SolverControlFramework.h>

#include <VALLORN_MODEL_Directories.h>
#include <VALLORN_MODEL_Model.h>
#include <VALLORN_MODEL_ModelImpl.h>

namespace PhysicsTest {

/*! Number text with full double precision. */
inline std::string num(double v) {
	char buf[32];
	std::snprintf(buf, sizeof(buf), "%.17g", v);
	return buf;
}

/*! Whitespace-separated list of numbers. */
inline std::string numList(const std::vector<double> & values) {
	std::string s;
	for (double v : values) {
		if (!s.empty())
			s += ' ';
		s += num(v);
	}
	return s;
}

/*! XML of a parameter. */
inline std::string param(const std::string & name, double value, const std::string & unit) {
	return "<KOR:Parameter name=\"" + name + "\" unit=\"" + unit + "\">" + num(value) + "</KOR:Parameter>";
}

/*! XML of a flag. */
inline std::string flag(const std::string & name, bool on) {
	return "<KOR:Flag name=\"" + name + "\">" + (on ? "true" : "false") + "</KOR:Flag>";
}

/*! XML of a constant climate condition. */
inline std::string constantClimate(const std::string & name, const std::string & type, double value,
								   const std::string & unit)
{
	return "<ClimateCondition name=\"" + name + "\" type=\"" + type + "\" kind=\"Constant\">" +
		   param("ConstantValue", value, unit) + "</ClimateCondition>";
}

/*! XML of a heat conduction exchange condition with a temperature climate condition. */
inline std::string heatExchangeBC(const std::string & name, double h, const std::string & temperatureCC) {
	return "<BoundaryCondition name=\"" + name + "\" type=\"HeatConduction\" kind=\"Exchange\">" +
		   param("ExchangeCoefficient", h, "W/m2K") +
		   "<CCReference type=\"Temperature\">" + temperatureCC + "</CCReference></BoundaryCondition>";
}

/*! XML of a vapour diffusion exchange condition with temperature and relative humidity. */
inline std::string vaporExchangeBC(const std::string & name, double beta, const std::string & temperatureCC,
								   const std::string & rhCC)
{
	return "<BoundaryCondition name=\"" + name + "\" type=\"VaporDiffusion\" kind=\"Exchange\">" +
		   param("ExchangeCoefficient", beta, "s/m") +
		   "<CCReference type=\"Temperature\">" + temperatureCC + "</CCReference>"
		   "<CCReference type=\"RelativeHumidity\">" + rhCC + "</CCReference></BoundaryCondition>";
}

/*! XML of a detailed interface with the given boundary conditions. */
inline std::string interfaceXML(const std::string & name, const std::vector<std::string> & bcs) {
	std::string s = "<Interface name=\"" + name + "\" type=\"Detailed\">";
	for (const std::string & bc : bcs)
		s += "<BCReference>" + bc + "</BCReference>";
	return s + "</Interface>";
}

/*! XML of an initial condition. */
inline std::string initialCondition(const std::string & name, const std::string & type, double value,
									const std::string & unit)
{
	return "<InitialCondition name=\"" + name + "\" type=\"" + type + "\">" + param("Value", value, unit) +
		   "</InitialCondition>";
}

/*! XML of an assignment; range "x1 y1 x2 y2". */
inline std::string assignment(const std::string & type, const std::string & location, const std::string & reference,
							  unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2)
{
	return "<Assignment type=\"" + type + "\" location=\"" + location + "\"><Reference>" + reference +
		   "</Reference><Range>" + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
		   std::to_string(y2) + "</Range></Assignment>";
}

/*! XML of an output grid from 0 on with a step size in s. */
inline std::string outputGrid(const std::string & name, double stepSize) {
	return "<OutputGrid name=\"" + name + "\"><Interval>" + param("Duration", 0, "s") +
		   param("StepSize", stepSize, "s") + "</Interval></OutputGrid>";
}

/*! XML of an output file definition. */
inline std::string outputFile(const std::string & name, const std::string & quantity, const std::string & unit,
							  const std::string & spaceType, const std::string & timeType, const std::string & grid)
{
	return "<OutputFile name=\"" + name + "\"><Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>"
		   "<TimeType>" + timeType + "</TimeType><SpaceType>" + spaceType + "</SpaceType>"
		   "<OutputGrid>" + grid + "</OutputGrid></OutputFile>";
}


/*! Text of a material file with the given sections (everything after the identification). */
inline std::string materialText(const std::string & name, const std::string & flags, const std::string & sections) {
	std::string s = "V6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME                     = en:" + name + "\n"
					"  CATEGORY                 = MISC\n";
	if (!flags.empty())
		s += "  FLAGS                    = " + flags + "\n";
	return s + "\n" + sections;
}


/*! Material file text of a heat-only material. */
inline std::string heatMaterial(const std::string & name, double rho, double ce, double lambda) {
	return materialText(name, "", "[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = " + num(rho) + " kg/m3\n"
		"  CE                       = " + num(ce) + " J/kgK\n"
		"  THETA_POR                = 0.5 m3/m3\n"
		"  THETA_EFF                = 0.4 m3/m3\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = " + num(lambda) + " W/mK\n"
		"  MEW                      = 10 -\n"
		"  KG                       = 1e-9 s\n");
}


/*! Hygroscopic material with liquid transport, a moisture-dependent conductivity and KG. */
inline std::string wetMaterial() {
	return materialText("Masonry", "",
		"[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 1700 kg/m3\n"
		"  CE                       = 900 J/kgK\n"
		"  THETA_POR                = 0.35 m3/m3\n"
		"  THETA_EFF                = 0.3 m3/m3\n\n"
		"[MOISTURE_STORAGE]\n"
		"  FUNCTION                 = Theta_l(pC)_de\n"
		"      0                3                5                6                7                8                10               12\n"
		"      0.3              0.28             0.2              0.1              0.03             0.01             0.002            0\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.8 W/mK\n"
		"  MEW                      = 12 -\n"
		"  KG                       = 1e-9 s\n\n"
		"[MOISTURE_TRANSPORT]\n"
		"  FUNCTION                 = lgKl(Theta_l)\n"
		"      0                0.1              0.2              0.3\n"
		"      -14              -11              -9               -7.5\n\n"
		"[HEAT_TRANSPORT]\n"
		"  FUNCTION                 = lambda(Theta_l)\n"
		"      0                0.3\n"
		"      0.8              1.7\n");
}

/*! The sections of a project file; text() joins them into a whole project. */
struct Project {
	/*! Children of SimulationParameter (BalanceEquationModule, Interval, flags ...). */
	std::string simulationParameter;
	/*! Children of SolverParameter. */
	std::string solverParameter;
	/*! Further children of Init (model settings sections). */
	std::string initSections;
	/*! MaterialReference elements. */
	std::string materials;
	/*! Grid steps in m. */
	std::vector<double> xSteps, ySteps = std::vector<double>{ 1 }, zSteps = std::vector<double>{ 1 };
	/*! Children of Interfaces, ClimateConditions, BoundaryConditions, InitialConditions and
		ContactConditions.
	*/
	std::string interfaces, climateConditions, boundaryConditions, initialConditions, contactConditions;
	/*! Children of FieldConditions and of Schedules. */
	std::string fieldConditions, schedules;
	/*! Children of OutputGrids and OutputFiles. */
	std::string outputGrids, outputFiles;
	/*! Assignment elements. */
	std::string assignments;

	std::string text() const {
		std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VallornProject fileVersion=\"6.1.0\">\n"
			"<Init><SimulationParameter>" + simulationParameter + "</SimulationParameter>";
		if (!solverParameter.empty())
			s += "<SolverParameter>" + solverParameter + "</SolverParameter>";
		s += initSections + "</Init>\n<Materials>" + materials + "</Materials>\n"
			"<Discretization><XSteps unit=\"m\">" + numList(xSteps) + "</XSteps><YSteps unit=\"m\">" + numList(ySteps) +
			"</YSteps><ZSteps unit=\"m\">" + numList(zSteps) + "</ZSteps></Discretization>\n<Conditions>";
		if (!interfaces.empty())
			s += "<Interfaces>" + interfaces + "</Interfaces>";
		if (!climateConditions.empty())
			s += "<ClimateConditions>" + climateConditions + "</ClimateConditions>";
		if (!boundaryConditions.empty())
			s += "<BoundaryConditions>" + boundaryConditions + "</BoundaryConditions>";
		if (!initialConditions.empty())
			s += "<InitialConditions>" + initialConditions + "</InitialConditions>";
		if (!schedules.empty())
			s += "<Schedules>" + schedules + "</Schedules>";
		if (!fieldConditions.empty())
			s += "<FieldConditions>" + fieldConditions + "</FieldConditions>";
		if (!contactConditions.empty())
			s += "<ContactConditions>" + contactConditions + "</ContactConditions>";
		s += "</Conditions>\n";
		if (!outputFiles.empty())
			s += "<Outputs><KOR:Unit name=\"TimeUnit\">s</KOR:Unit>" + flag("BinaryFormat", true) + "<OutputGrids>" + outputGrids +
				 "</OutputGrids><OutputFiles>" + outputFiles + "</OutputFiles></Outputs>\n";
		s += "<Assignments>" + assignments + "</Assignments>\n</VallornProject>\n";
		return s;
	}
};


/*! Grid steps: n cells growing geometrically by the factor r from the first width d0. */
inline std::vector<double> geometricSteps(double d0, double r, unsigned int n) {
	std::vector<double> s;
	double d = d0;
	for (unsigned int i = 0; i < n; ++i, d *= r)
		s.push_back(d);
	return s;
}

/*! Grid steps of a layer of thickness L with fine cells at both ends: n cells, widths growing
	from both ends towards the middle (symmetric geometric series), summing exactly to L.
*/
inline std::vector<double> layerSteps(double L, double r, unsigned int n) {
	std::vector<double> w(n);
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int k = std::min(i, n - 1 - i);
		w[i] = std::pow(r, static_cast<double>(k));
	}
	double sum = 0;
	for (double v : w)
		sum += v;
	for (double & v : w)
		v *= L/sum;
	return w;
}


/*! Running balance of every balance equation of a model, step by step: the stored amount
	(states times volumes), the time integrals (trapezoidal rule) of the boundary fluxes into the
	construction and of the summed sources, and the gross exchange (integral of the absolute side
	fluxes and element sources) that sets the scale of the tolerance.
*/
struct RunningBalance {
	/*! Relative imbalance of balance equation k: |stored change - boundary - sources| / gross. */
	double relativeError(unsigned int k) const {
		return std::fabs(stored[k] - stored0[k] - boundary[k] - sources[k]) / gross[k];
	}

	std::vector<double> stored0, stored, boundary, sources, gross;
	std::vector<double> lastBoundary, lastSources, lastGross;
	double lastTime = -1;

	void record(VALLORN_MODEL::ModelImpl & m, double t, const double * y) {
		const unsigned int nb = m.balanceEquationCount;
		m.setTime(t);
		m.setY(y);
		m.ydot(nullptr);
		std::vector<double> b(nb, 0.0), s(nb, 0.0), g(nb, 0.0), total(nb, 0.0);
		for (const VALLORN_MODEL::SideData & sd : m.sides) {
			if (sd.assignedInterface == nullptr)
				continue;
			// fluxes point in the grid direction: into the construction where it lies above the side
			const double sign = sd.elementRight != nullptr ? 1.0 : -1.0;
			for (unsigned int k = 0; k < nb; ++k) {
				const double f = sign * sd.area * m.sideFluxes[sd.n][k];
				b[k] += f;
				g[k] += std::fabs(f);
			}
		}
		for (const VALLORN_MODEL::ElementData & e : m.elements)
			for (unsigned int k = 0; k < nb; ++k) {
				const double src = e.V * m.elementSourceSums[e.n][k];
				s[k] += src;
				g[k] += std::fabs(src);
				total[k] += e.V * y[e.n * nb + k];
			}
		if (stored0.empty()) {
			stored0 = total;
			boundary.assign(nb, 0.0);
			sources.assign(nb, 0.0);
			gross.assign(nb, 0.0);
		}
		else
			for (unsigned int k = 0; k < nb; ++k) {
				const double dt = t - lastTime;
				boundary[k] += 0.5 * dt * (b[k] + lastBoundary[k]);
				sources[k] += 0.5 * dt * (s[k] + lastSources[k]);
				gross[k] += 0.5 * dt * (g[k] + lastGross[k]);
			}
		stored = total;
		lastBoundary = b;
		lastSources = s;
		lastGross = g;
		lastTime = t;
	}
};

/*! Solver framework that hands the accepted state after every integrator step (model time
	and states) to a function.
*/
class StepObservingFramework : public TIVANO::SolverControlFramework {
public:
	typedef std::function<void(double, const double *)> StepFunction;
	StepObservingFramework(TIVANO::ModelInterface * model, StepFunction f) :
		TIVANO::SolverControlFramework(model), m_stepFunction(f) {}
	void writeProgress(double t, bool outputTime) override {
		// the run loop reports the last step twice
		if (outputTime || !m_stepFunction || t == m_lastTime)
			return;
		m_lastTime = t;
		m_stepFunction(t, m_integrator->y_out(t));
	}
	StepFunction	m_stepFunction;
	double			m_lastTime = -1;
};


/*! One model run in a temporary directory (see file comment). */
class ModelRun {
public:
	ModelRun() { omp_set_num_threads(1); }

	/*! Writes a material file into the directory and returns the project's reference to it. */
	std::string material(const std::string & refName, const std::string & fileName, const std::string & text) {
		m_dir.writeFile(fileName, text);
		return "<MaterialReference name=\"" + refName + "\">${Project Directory}/" + fileName + "</MaterialReference>";
	}

	/*! Writes the project and runs set-up and integration in this process. Returns false (and
		records a failure with the message stack) when the run throws.
	*/
	bool run(const Project & project, StepObservingFramework::StepFunction afterStep = nullptr,
			 const std::function<void(VALLORN_MODEL::ModelImpl &)> & beforeIntegration = nullptr)
	{
		try {
			runOrThrow(project, afterStep, beforeIntegration);
		}
		catch (KOR::Exception & ex) {
			ADD_FAILURE() << "model run failed:\n" << ex.msgStack();
			return false;
		}
		return true;
	}

	/*! Writes the project and runs set-up and integration in this process; afterStep, when
		given, is called with the accepted state after every integrator step, beforeIntegration
		with the model between set-up and integration.
	*/
	void runOrThrow(const Project & project, StepObservingFramework::StepFunction afterStep = nullptr,
					const std::function<void(VALLORN_MODEL::ModelImpl &)> & beforeIntegration = nullptr)
	{
		const std::string projectFile = m_dir.writeFile("physics.v6p", project.text());
		const std::string outputDir = "--output-dir=" + (m_dir.m_path / "run").string();
		const std::string threadOption = "--num-threads=" + std::to_string(m_threads);
		const char * argv[] = { "VallornSolver", threadOption.c_str(), "-x", outputDir.c_str(), projectFile.c_str() };
		KOR::SolverArgsParser args;
		args.parse(5, argv);
		m_model.reset(new VALLORN_MODEL::Model);
		m_model->setupDirectories(args, args.m_executablePath, args.m_projectFile);
		m_model->init(args);
		if (beforeIntegration)
			beforeIntegration(*m_model->impl());
		StepObservingFramework framework(m_model->modelInterface(), afterStep);
		const VALLORN_MODEL::Directories & dirs = m_model->directories();
		framework.logDirectory = dirs.m_logDir;
		framework.restartFilename = dirs.m_varDir / "restart.bin";
		framework.restartFileMode = 0;
		framework.restart(0);
	}

	/*! The model of the last run. */
	VALLORN_MODEL::ModelImpl & model() { return *m_model->impl(); }

	/*! Reads the result file of an output definition. */
	std::unique_ptr<MORVA::Morva> result(const std::string & outputName) {
		std::unique_ptr<MORVA::Morva> f(new MORVA::Morva);
		const std::filesystem::path dir(m_model->directories().m_resultsDir.str());
		for (const std::filesystem::directory_entry & e : std::filesystem::directory_iterator(dir)) {
			const std::string ext = e.path().extension().string();
			if (e.path().stem().string() == outputName && (ext == ".v6b" || ext == ".v6o")) {
				f->read(KOR::Path(e.path().string()));
				return f;
			}
		}
		ADD_FAILURE() << "no result file '" << outputName << "' in " << dir.string();
		return f;
	}

	/*! Values of a result file at the time point t (s); fails the test when there is none. */
	std::vector<double> valuesAt(MORVA::Morva & f, double t) {
		for (unsigned int i = 0; i < f.m_timepoints.size(); ++i) {
			if (std::fabs(f.m_timepoints[i] - t) < 1e-6*std::max(1.0, t)) {
				const double * v = f.data(i);
				return std::vector<double>(v, v + f.computeValuesPerTimePoint());
			}
		}
		ADD_FAILURE() << "no time point " << t << " in " << f.m_filename.str();
		return std::vector<double>(f.computeValuesPerTimePoint(), 0.0);
	}

	/*! State slot of a quantity of the model. */
	unsigned int stateSlot(const std::string & name) {
		return model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, name));
	}

	VallornTest::TempDir						m_dir;
	/*! Thread count of the run (option num-threads). */
	unsigned int								m_threads = 1;
	/*! Records the messages of the run (nothing is printed). */
	VallornTest::CapturingMessageHandler		m_log;
	std::unique_ptr<VALLORN_MODEL::Model>		m_model;
};

} // namespace PhysicsTest

#endif // PhysicsTestSupportH
