// The words of the hero's data package, and the parts of his model.
#pragma once
