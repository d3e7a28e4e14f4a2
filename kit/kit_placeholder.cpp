// replaced by the kit implementation
