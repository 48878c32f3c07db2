/*	Prints a help page written in HTML into a PDF file: the page is laid out by QTextDocument
	(the rich text subset that the program's own text views show) on A4 pages with page
	numbers, the pictures it names relative to its own folder embedded.

		vallorn6_help_pdf <page.html> <page.pdf>

	A page that cannot be read, a picture that cannot be loaded or a PDF file that cannot be
	written ends the program with a message naming the file and exit code 1, so that the
	build stops instead of installing a help page with holes.
*/
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace {

int fail(const QString & message) {
	std::fprintf(stderr, "vallorn6_help_pdf: %s\n", message.toLocal8Bit().constData());
	return 1;
}

/*! The names of the pictures of the document, in the order they appear. */
QStringList imageNames(const QTextDocument & doc) {
	QStringList names;
	for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
		for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
			const QTextCharFormat f = it.fragment().charFormat();
			if (f.isImageFormat())
				names.append(f.toImageFormat().name());
		}
	return names;
}

} // namespace


int main(int argc, char * argv[]) {
	// no display needed: the document is only laid out and printed
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	QGuiApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() != 3)
		return fail("usage: vallorn6_help_pdf <page.html> <page.pdf>");
	const QString input = args[1];
	const QString output = args[2];

	QFile page(input);
	if (!page.open(QIODevice::ReadOnly))
		return fail(QString("cannot read the help page '%1'.").arg(input));
	const QString html = QString::fromUtf8(page.readAll());

	QTextDocument doc;
	// pictures are named relative to the page's folder
	const QUrl base = QUrl::fromLocalFile(QFileInfo(input).absolutePath() + "/");
	doc.setBaseUrl(base);
	doc.setMetaInformation(QTextDocument::DocumentUrl, base.toString());
	// a text size of printed documentation; headings and tables scale with it
	QFont font = doc.defaultFont();
	font.setPointSizeF(9);
	doc.setDefaultFont(font);
	doc.setHtml(html);

	for (const QString & name : imageNames(doc)) {
		const QString file = base.resolved(QUrl(name)).toLocalFile();
		if (QImage(file).isNull())
			return fail(QString("the picture '%1' of the help page '%2' cannot be loaded.").arg(name, input));
	}

	QDir().mkpath(QFileInfo(output).absolutePath());
	QFile::remove(output);
	QPdfWriter writer(output);
	writer.setPageSize(QPageSize(QPageSize::A4));
	writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
	writer.setResolution(300);
	writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
	writer.setCreator("Vallorn6");
	doc.print(&writer);
	if (!QFileInfo(output).isFile() || QFileInfo(output).size() == 0)
		return fail(QString("cannot write the PDF file '%1'.").arg(output));
	return 0;
}
