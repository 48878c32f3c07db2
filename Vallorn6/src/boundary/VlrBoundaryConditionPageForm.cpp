/*
 * Builds the common widget frame of the boundary condition pages and adds labelled input rows to
 * it. A page calls the setup function once from its constructor, keeps the returned selector and
 * passes the returned grid to the row functions. The widgets belong to the page through their Qt
 * parents, so the returned struct owns nothing.
 */
#include "VlrBoundaryConditionPageForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValueInputComboBox.h>

#include "VlrCCSelectorWidget.h"

VlrBoundaryConditionPageForm setupBoundaryConditionPageForm(QWidget * page, const char * objectName, int width, int height,
															bool withParameters) {
	VlrBoundaryConditionPageForm form;
	page->setObjectName(objectName);
	page->resize(width, height);
	page->setWindowTitle(QWidget::tr("Form"));
	QVBoxLayout * top = new QVBoxLayout(page);
	top->setObjectName("verticalLayout");
	top->setContentsMargins(0, 0, 0, 0);
	QGroupBox * climate = new QGroupBox(QWidget::tr("Climate data"), page);
	climate->setObjectName("groupBoxClimate");
	QVBoxLayout * climateLayout = new QVBoxLayout(climate);
	climateLayout->setObjectName("verticalLayout_2");
	form.selector = new VlrCCSelectorWidget(climate);
	form.selector->setObjectName("widgetCCSelect");
	climateLayout->addWidget(form.selector);
	top->addWidget(climate);
	// The spacer pushes the climate group to the top. With no grid, the row functions below must
	// not be called for such a page, since they use the grid at once.
	if (!withParameters) {
		top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
		return form;
	}
	QGroupBox * parameter = new QGroupBox(QWidget::tr("Parameter"), page);
	parameter->setObjectName("groupBoxParameter");
	form.grid = new QGridLayout(parameter);
	form.grid->setObjectName("gridLayout");
	// The stretch of 1 gives spare height to the parameters rather than to the climate data.
	top->addWidget(parameter, 1);
	return form;
}


// The label comes back through the last argument without text; the caller has to set it.
Wendle::ValidatingLineEdit * addPageLineEdit(QGridLayout * grid, int row, const char * labelName, const char * editName,
											 QLabel ** label) {
	// The grid was made on the group box, so that box becomes the parent of the new widgets.
	QWidget * parent = grid->parentWidget();
	*label = new QLabel(parent);
	(*label)->setObjectName(labelName);
	Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(parent);
	edit->setObjectName(editName);
	grid->addWidget(*label, row, 0);
	grid->addWidget(edit, row, 1);
	return edit;
}


Wendle::ValueInputComboBox * addPageValueComboBox(QGridLayout * grid, int row, const char * labelName, const char * comboName,
												  QLabel ** label) {
	QWidget * parent = grid->parentWidget();
	*label = new QLabel(parent);
	(*label)->setObjectName(labelName);
	Wendle::ValueInputComboBox * combo = new Wendle::ValueInputComboBox(parent);
	combo->setObjectName(comboName);
	combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	grid->addWidget(*label, row, 0);
	grid->addWidget(combo, row, 1);
	return combo;
}


void addPageSpacer(QGridLayout * grid, int row) {
	grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
}
