/*	Writes the simulation model's built-in quantity list into a file (the graphical program's
	resource ":/quantities.txt").
*/
#include <fstream>
#include <iostream>

#include <VALLORN_MODEL_BuiltInQuantities.h>

int main(int argc, char * argv[]) {
	if (argc != 2) {
		std::cerr << "Syntax: vallorn6_write_quantities <output file>\n";
		return 1;
	}
	std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
	out << VALLORN_MODEL::builtInQuantityDefinitions();
	out.close();
	if (!out) {
		std::cerr << "Cannot write '" << argv[1] << "'.\n";
		return 1;
	}
	return 0;
}
