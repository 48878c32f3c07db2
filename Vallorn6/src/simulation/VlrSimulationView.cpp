#include "VlrSimulationView.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "VlrSimulationModelOptions.h"
#include "VlrSimulationPerformanceOptions.h"
#include "VlrSimulationSolverOptions.h"
#include "VlrSimulationStartWidget.h"

VlrSimulationView::VlrSimulationView(QWidget * parent) :
	QWidget(parent)
{
	setWindowTitle(tr("Run Simulation"));
	QHBoxLayout * mainLayout = new QHBoxLayout(this);
	mainLayout->setObjectName("mainLayout");
	mainLayout->setContentsMargins(0, 0, 0, 0);
	QScrollArea * scrollArea = new QScrollArea(this);
	scrollArea->setObjectName("scrollArea");
	scrollArea->setFrameShape(QFrame::NoFrame);
	scrollArea->setWidgetResizable(true);
	mainLayout->addWidget(scrollArea);

	QWidget * contents = new QWidget;
	contents->setObjectName("scrollAreaWidgetContents");
	contents->setGeometry(0, 0, 836, 625);
	QVBoxLayout * contentsLayout = new QVBoxLayout(contents);
	contentsLayout->setObjectName("scrollAreaWidgetLayout");
	contentsLayout->setContentsMargins(0, 0, 0, 0);

	QSplitter * splitter = new QSplitter(Qt::Horizontal, contents);
	splitter->setObjectName("splitter");
	contentsLayout->addWidget(splitter);

	m_tabWidget = new QTabWidget(splitter);
	m_tabWidget->setObjectName("tabWidget");
	auto addTab = [this](QWidget * page, const char * tabName, const QString & title) {
		QWidget * tab = new QWidget;
		tab->setObjectName(tabName);
		QVBoxLayout * l = new QVBoxLayout(tab);
		l->addWidget(page);
		m_tabWidget->addTab(tab, title);
	};
	m_modelOptions = new VlrSimulationModelOptions;
	m_modelOptions->setObjectName("widget");
	m_solverOptions = new VlrSimulationSolverOptions;
	m_solverOptions->setObjectName("widget_2");
	m_performanceOptions = new VlrSimulationPerformanceOptions;
	m_performanceOptions->setObjectName("widget_3");
	addTab(m_modelOptions, "tabModelOptions", tr("Model Options"));
	addTab(m_solverOptions, "tabSolverOptions", tr("Solver Options"));
	addTab(m_performanceOptions, "tabPerformanceOptions", tr("Performance Options"));
	splitter->addWidget(m_tabWidget);

	m_startWidget = new VlrSimulationStartWidget(splitter);
	m_startWidget->setObjectName("widget_4");
	splitter->addWidget(m_startWidget);
	splitter->setStretchFactor(0, 1);
	splitter->setStretchFactor(1, 1);

	scrollArea->setWidget(contents);
	m_tabWidget->setCurrentIndex(0);
}
