// A library for the library-call function of the updater's tests.
extern "C" __attribute__((visibility("default"))) int ReturnsZero()
{
    return 0;
}

extern "C" __attribute__((visibility("default"))) int ReturnsSeven()
{
    return 7;
}
