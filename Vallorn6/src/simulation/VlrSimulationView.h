/*	The simulation page of the main window: the option pages of a run on the left, the
	start page on the right, in one scrollable splitter.
*/
#ifndef VlrSimulationViewH
#define VlrSimulationViewH

#include <QWidget>

class QTabWidget;
class VlrSimulationModelOptions;
class VlrSimulationPerformanceOptions;
class VlrSimulationSolverOptions;
class VlrSimulationStartWidget;

/*! Run options and start of a simulation. */
class VlrSimulationView : public QWidget {
	Q_OBJECT
public:
	explicit VlrSimulationView(QWidget * parent = nullptr);

	/*! The start page (the main window's run action starts through it). */
	VlrSimulationStartWidget * startWidget() const { return m_startWidget; }

private:
	QTabWidget *						m_tabWidget;
	VlrSimulationModelOptions *			m_modelOptions;
	VlrSimulationSolverOptions *		m_solverOptions;
	VlrSimulationPerformanceOptions *	m_performanceOptions;
	VlrSimulationStartWidget *			m_startWidget;
};

#endif // VlrSimulationViewH
