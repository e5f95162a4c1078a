#include <cstdio>

int main()
{
    std::puts("Ordalis example: records come with the foundation.");
    return 0;
}
