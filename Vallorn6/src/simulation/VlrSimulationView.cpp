#include "VlrSimulationView.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "VlrVerticalScrollArea.h"
#include "VlrSimulationModelOptions.h"
#include "VlrSimulationPerformanceOptions.h"
#include "VlrSimulationSolverOptions.h"
#include "VlrSimulationStartWidget.h"

VlrSimulationView::VlrSimulationView(QWidget * parent) :
	QWidget(parent)
{
	setWindowTitle(tr("Run Simulation"));
	// the options scroll within their tabs, so that the start panel beside them stays whole in
	// view on a small screen (a scroll area around the whole page moved it out sideways)
	QHBoxLayout * mainLayout = new QHBoxLayout(this);
	mainLayout->setObjectName("mainLayout");
	mainLayout->setContentsMargins(0, 0, 0, 0);

	QSplitter * splitter = new QSplitter(Qt::Horizontal, this);
	splitter->setObjectName("splitter");
	splitter->setChildrenCollapsible(false);
	mainLayout->addWidget(splitter);

	m_tabWidget = new QTabWidget(splitter);
	m_tabWidget->setObjectName("tabWidget");
	auto addTab = [this](QWidget * page, const char * tabName, const QString & title) {
		QWidget * tab = new QWidget;
		tab->setObjectName(tabName);
		QVBoxLayout * l = new QVBoxLayout(tab);
		l->setContentsMargins(0, 0, 0, 0);
		QScrollArea * area = new VlrVerticalScrollArea(tab);
		area->setObjectName(QString(tabName) + "ScrollArea");
		area->setFrameShape(QFrame::NoFrame);
		area->setWidgetResizable(true);
		QWidget * contents = new QWidget;
		contents->setObjectName(QString(tabName) + "Contents");
		QVBoxLayout * cl = new QVBoxLayout(contents);
		cl->addWidget(page);
		area->setWidget(contents);
		l->addWidget(area);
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
	// the start panel keeps the width it asks for, the options take the rest
	splitter->setStretchFactor(0, 1);
	splitter->setStretchFactor(1, 0);
	m_tabWidget->setCurrentIndex(0);
}
